#include "shared/FLASHMSG.h"

#include <algorithm>

#include "runtime/Currency.h"

namespace taxsuite::FLASHMSG {

namespace {
constexpr int kMessageRow = 24;
constexpr int kBlink = 16;  // added to a foreground colour
// Text that fits between the triangles on one row; a longer one is cut rather than wrapped onto row 25.
constexpr std::size_t kLongest = 78;
}  // namespace

void FLASHMSG(Machine& m, const std::string& text) {
  rt::Screen& s = m.rt.Screen();
  const std::string shown = text.substr(0, std::min(text.size(), kLongest));
  // LOCATE takes the column as an integer: nearest, halves to even; a long text clamps at column 1.
  int col = rt::ToInt16(39.0 - static_cast<double>(shown.size()) / 2.0);
  col = std::max(col, 1);
  s.Locate(kMessageRow, col);
  s.SetCursorVisible(false);
  s.SetColour(m.cb.NormalForeColour, m.cb.NormalBackColour);
  s.Print("\x11");
  s.SetColour(m.cb.MessageForeColour + kBlink, m.cb.MessageBackColour);
  s.Print(shown);
  s.SetColour(m.cb.NormalForeColour, m.cb.NormalBackColour);
  s.Print("\x10");
}

}  // namespace taxsuite::FLASHMSG
