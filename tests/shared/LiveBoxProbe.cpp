// For the live-terminal test: on the real terminal, a background, then the framed message box, then the
// background again; writes the box's key result and the last key to the file named on the command line.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "runtime/Keyboard.h"
#include "runtime/LiveTerminal.h"
#include "shared/ERRMSG.h"
#include "shared/FIXLINE.h"
#include "shared/Machine.h"

using namespace taxsuite;

namespace {
void DrawBackground(Machine& m) {
  rt::Screen& s = m.rt.Screen();
  s.SetColour(7, 1);
  s.Clear();
  for (int r = 1; r <= 23; ++r) {
    std::string row = "Background row " + std::to_string(100 + r).substr(1) + ": ";
    while (row.size() < 80) row += "the quick brown fox ";
    s.WriteAt(r, 1, row, 0x17);
  }
  FIXLINE::FIXLINE(m);
  s.WriteAt(25, 1, "Press x for the box, Esc to end", 0x17);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: live_box_probe RESULT-FILE\n";
    return 1;
  }
  auto m = std::make_unique<Machine>();
  m->cb.LineAttr = 0x1B;
  m->cb.BoxAttr = 0x4F;
  std::ofstream result(argv[1]);
  try {
    rt::UseLiveTerminal(m->rt);
    DrawBackground(*m);
    m->rt.Keyboard().Read();
    rt::DynArray<std::string> lines;
    lines.Dim(0, 4);
    lines(1) = "Live box test";
    lines(2) = "The screen under this box comes back";
    lines(4) = "Press Enter";
    int16_t key = ERRMSG::kOnlyTheFourKeys;
    ERRMSG::ERRMSG(*m, lines, key, m->cb.BoxAttr);
    rt::Key last = m->rt.Keyboard().Read();
    rt::UseMemoryTerminal(m->rt);
    result << key << " " << rt::KeyName(last) << "\n";
    return 0;
  } catch (const rt::RuntimeError& e) {
    rt::UseMemoryTerminal(m->rt);
    result << "error " << e.what() << "\n";
    return 2;
  }
}
