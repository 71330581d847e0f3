// Screen libraries of any bytes, and screen sources of any text: a library is read whole or not at all and
// every screen it holds lies inside the screen; a source builds a library that reads back, or is refused
// with a numbered error.
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "runtime/Errors.h"
#include "runtime/Screen.h"
#include "toolkit/ScreenLibrary.h"

using namespace taxsuite;

namespace {

void CheckAll(const std::map<std::string, kit::StoredScreen>& screens) {
  for (const auto& [name, s] : screens) {
    if (s.chars.size() != static_cast<std::size_t>(s.height * s.width) || s.colours.size() != s.chars.size())
      fuzz::Fail("screen cells do not match its size");
    if (s.row < 1 || s.col < 1 || s.row + s.height - 1 > rt::kScreenRows ||
        s.col + s.width - 1 > rt::kScreenCols)
      fuzz::Fail("screen off the screen");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  kit::ColourTable colours{};
  std::map<std::string, kit::StoredScreen> screens;
  if (kit::ParseScreenLibrary(bytes, colours, screens)) {
    CheckAll(screens);
  } else if (!screens.empty()) {
    fuzz::Fail("a refused library left screens behind");
  }

  std::string built;
  try {
    built = kit::BuildScreenLibrary(bytes);
  } catch (const rt::RuntimeError&) {
    return 0;
  }
  screens.clear();
  if (!kit::ParseScreenLibrary(built, colours, screens)) fuzz::Fail("a built library does not read back");
  CheckAll(screens);
  {
    fuzz::ScratchDir dir;
    rt::Screen screen;
    kit::ScreenLibrary library;
    fuzz::WriteBytes("X.SLB", built);
    if (library.Open("X.SLB", rt::Settings{}) != 0) fuzz::Fail("a built library does not open");
    for (const auto& [name, s] : screens) {
      if (!library.Show(screen, name)) fuzz::Fail("a screen of the library does not show");
    }
  }
  return 0;
}
