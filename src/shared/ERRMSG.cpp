#include "shared/ERRMSG.h"

#include <optional>

#include "toolkit/Box.h"

namespace taxsuite::ERRMSG {

namespace {
constexpr kit::BoxArea kBox{.top = 8, .left = 14, .bottom = 16, .right = 66};
constexpr int kLineRows[] = {10, 12, 13, 14};  // a blank row follows the first line

// A line shorter than 50 characters is centred in the box's 50 columns (the half rounded down).
int ColumnOf(const std::string& line) {
  const int n = static_cast<int>(line.size());
  return n < 50 ? 14 + (50 - n) / 2 : 14;
}

// The result for the key, or nothing when it is not one of the four.
std::optional<int16_t> ResultOf(rt::Key k) {
  if (k == rt::keys::kEnter) return kEnter;
  if (k == rt::keys::kEsc) return kEsc;
  if (k == rt::keys::kAltQ) return kAltQ;
  if (k == rt::keys::kAltP) return kAltP;
  return std::nullopt;
}
}  // namespace

void ERRMSG(Machine& m, const rt::DynArray<std::string>& lines, int16_t& key, int16_t& attribute) {
  rt::Screen& s = m.rt.Screen();
  kit::SavedScreen saved(s);
  const int16_t mode = key;
  key = kEnter;
  kit::DrawBox(s, kBox, kit::FrameStyle::kDouble, attribute);
  for (int i = 1; i <= 4; ++i) {
    const std::string& line = lines(i);
    s.WriteAt(kLineRows[i - 1], ColumnOf(line), line, attribute);
  }
  for (;;) {
    std::optional<int16_t> result = ResultOf(m.rt.Keyboard().Read());
    if (result) key = *result;
    if (result || mode != kOnlyTheFourKeys) break;
  }
  saved.Restore();
}

}  // namespace taxsuite::ERRMSG
