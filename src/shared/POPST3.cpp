/*
 * Loads the heads of the statement set's lists through the shared loader, and draws the key help
 * over the current screen. EntryHelp saves the screen before it draws, holds the box until a key
 * is read and then restores what the box covered.
 */
#include "shared/POPST3.h"

#include <string_view>

#include "shared/ItemList.h"
#include "toolkit/Box.h"

namespace taxsuite::POPST3 {

void POPST3(Machine& m) {
  ItemList::LoadHeads(m, ItemList::StatementSetFiles(m.cb));
}

void EntryHelp(Machine& m) {
  static constexpr std::string_view kLines[] = {
      "Alt-D     : Delete Item",
      "Alt-I     : Insert Item",
      "Alt-P     : Display Form",
      "Alt-S     : Tax Summary",
      "Alt-F3    : Delete Data on Entire Screen",
      "Alt-H or ?: Context Sensitive Help",
      "F1        : This Help Screen",
      "F2        : Calculator",
      "F3        : Delete Current Entry",
      "F4        : Recover Deleted Text",
      "F5/F6     : Previous/Next Field",
      "F7/F8     : Previous/Next Section",
      "F9/F10    : Previous/Next Screen",
  };
  constexpr std::string_view kHeading = "Entry Help";
  // Heading, a divider, then the keys: 40 characters at the most, two blanks each side.
  constexpr kit::BoxArea kBox{.top = 4, .left = 18, .bottom = 20, .right = 63};
  constexpr int kLeft = kBox.left + 3;

  rt::Screen& s = m.rt.Screen();
  const int attr = m.cb.BoxAttr;
  kit::SavedScreen saved(s);
  kit::DrawBox(s, kBox, kit::FrameStyle::kDouble, attr);
  kit::DrawShadow(s, kBox);
  const int inside = kBox.right - kBox.left - 1;
  // The box is 44 columns wide inside, so the 10 characters of the heading start 17 columns in, at
  // column 36.
  s.WriteAt(kBox.top + 1, kBox.left + 1 + (inside - static_cast<int>(kHeading.size())) / 2, kHeading, attr);
  kit::DrawDivider(s, kBox, kBox.top + 2, kit::FrameStyle::kDouble, false, attr);
  int row = kBox.top + 3;
  // The 13 lines fill rows 7 to 19, right down to the frame at row 20; one more key needs a taller
  // box.
  for (std::string_view line : kLines) s.WriteAt(row++, kLeft, line, attr);
  m.rt.Keyboard().Read();
  saved.Restore();
}

}  // namespace taxsuite::POPST3
