/*
 * Draws boxes, dividers and shadows into a text screen by character code and attribute, and keeps
 * copies of what they cover. The drawing routines check the box before their first write, so a bad
 * one raises an error with the screen unchanged. To be able to undo a box with its shadow, save
 * the area given by WithShadow before drawing either.
 */
#include "toolkit/Box.h"

#include <algorithm>
#include <string>

#include "runtime/Errors.h"

namespace taxsuite::kit {

namespace {
void CheckBox(const BoxArea& b) {
  if (b.top < 1 || b.left < 1 || b.bottom > rt::kScreenRows || b.right > rt::kScreenCols ||
      b.bottom <= b.top || b.right <= b.left) {
    rt::Raise(rt::kErrIllegalFunctionCall, "box " + std::to_string(b.top) + "," + std::to_string(b.left) +
                                               "-" + std::to_string(b.bottom) + "," +
                                               std::to_string(b.right));
  }
}

bool DoubleSides(FrameStyle s) {
  return s == FrameStyle::kDouble || s == FrameStyle::kDoubleSide;
}
}  // namespace

FrameChars FrameCharsOf(FrameStyle style) {
  switch (style) {
    case FrameStyle::kSingle:
      return {
          .topLeft = 218, .topRight = 191, .bottomLeft = 192, .bottomRight = 217, .across = 196, .down = 179};
    case FrameStyle::kDouble:
      return {
          .topLeft = 201, .topRight = 187, .bottomLeft = 200, .bottomRight = 188, .across = 205, .down = 186};
    case FrameStyle::kDoubleTop:
      return {
          .topLeft = 213, .topRight = 184, .bottomLeft = 212, .bottomRight = 190, .across = 205, .down = 179};
    case FrameStyle::kDoubleSide:
      return {
          .topLeft = 214, .topRight = 183, .bottomLeft = 211, .bottomRight = 189, .across = 196, .down = 186};
  }
  // Reached only when a number outside 1 to 4 has been cast to FrameStyle.
  rt::Raise(rt::kErrIllegalFunctionCall, "frame style " + std::to_string(static_cast<int>(style)));
}

void DrawFrame(rt::Screen& screen, const BoxArea& b, FrameStyle style, int attr) {
  CheckBox(b);
  const FrameChars f = FrameCharsOf(style);
  const int inner = b.right - b.left - 1;
  screen.FillAt(b.top, b.left, 1, f.topLeft, attr);
  screen.FillAt(b.top, b.left + 1, inner, f.across, attr);
  screen.FillAt(b.top, b.right, 1, f.topRight, attr);
  for (int r = b.top + 1; r < b.bottom; ++r) {
    screen.FillAt(r, b.left, 1, f.down, attr);
    screen.FillAt(r, b.right, 1, f.down, attr);
  }
  screen.FillAt(b.bottom, b.left, 1, f.bottomLeft, attr);
  screen.FillAt(b.bottom, b.left + 1, inner, f.across, attr);
  screen.FillAt(b.bottom, b.right, 1, f.bottomRight, attr);
}

void DrawBox(rt::Screen& screen, const BoxArea& b, FrameStyle style, int attr) {
  DrawFrame(screen, b, style, attr);
  // DrawFrame has already checked the box, so this loop works on valid rows and touches only the
  // cells inside the frame.
  for (int r = b.top + 1; r < b.bottom; ++r) screen.FillAt(r, b.left + 1, b.right - b.left - 1, ' ', attr);
}

void DrawDivider(rt::Screen& screen, const BoxArea& b, int row, FrameStyle boxStyle, bool doubleLine,
                 int attr) {
  CheckBox(b);
  // The divider must lie strictly between the top and bottom rows, or it would overwrite the
  // corners.
  if (row <= b.top || row >= b.bottom) rt::Raise(rt::kErrIllegalFunctionCall, "divider outside its box");
  const bool doubleSides = DoubleSides(boxStyle);
  // ├─┤  ╞═╡  ╟─╢  ╠═╣
  const uint8_t left = doubleSides ? (doubleLine ? 204 : 199) : (doubleLine ? 198 : 195);
  // The joints depend on both the box's sides and the line: a single line in a box with double
  // sides takes 199 on the left, 196 across and 182 on the right.
  const uint8_t right = doubleSides ? (doubleLine ? 185 : 182) : (doubleLine ? 181 : 180);
  screen.FillAt(row, b.left, 1, left, attr);
  screen.FillAt(row, b.left + 1, b.right - b.left - 1, doubleLine ? 205 : 196, attr);
  screen.FillAt(row, b.right, 1, right, attr);
}

// For a box from row 5, column 52 to row 16, column 77, this recolours columns 78 and 79 on rows 6
// to 16, then columns 54 to 79 on row 17. Only the rows are limited here; the columns go to
// SetAttrAt as computed.
void DrawShadow(rt::Screen& screen, const BoxArea& b, int attr) {
  CheckBox(b);
  for (int r = b.top + 1; r <= std::min(b.bottom + 1, rt::kScreenRows); ++r) {
    if (r <= b.bottom) {
      screen.SetAttrAt(r, b.right + 1, 2, attr);
    } else {
      screen.SetAttrAt(r, b.left + 2, b.right - b.left + 1, attr);
    }
  }
}

BoxArea WithShadow(const BoxArea& b) {
  return {b.top, b.left, std::min(b.bottom + 1, rt::kScreenRows), std::min(b.right + 2, rt::kScreenCols)};
}

// The copy is taken at construction, so make the object before drawing. The screen is held by
// reference and must outlive it, and nested saves must be restored in reverse order.
SavedRect::SavedRect(rt::Screen& screen, const BoxArea& a)
    : screen_(screen), saved_(screen.SaveRect(a.top, a.left, a.bottom, a.right)) {}

SavedRect::~SavedRect() {
  Restore();
}

// Dropping the copy makes a second call do nothing, so the destructor cannot overwrite what was
// drawn after an early Restore.
void SavedRect::Restore() {
  if (saved_) screen_.RestoreRect(*saved_);
  saved_.reset();
}

SavedScreen::SavedScreen(rt::Screen& screen) : screen_(screen), saved_(screen.Save()) {}

SavedScreen::~SavedScreen() {
  Restore();
}

void SavedScreen::Restore() {
  if (saved_) screen_.Restore(*saved_);
  saved_.reset();
}

}  // namespace taxsuite::kit
