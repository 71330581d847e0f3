// Framed boxes, dividers and shadows of the screen kit, and the saved rectangles the boxes use.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/Screen.h"

namespace taxsuite::kit {

// The kit's frame styles, numbered as the programs pass them.
enum class FrameStyle {
  kSingle = 1,      // ┌─┐│
  kDouble = 2,      // ╔═╗║
  kDoubleTop = 3,   // ╒═╕│  double across, single down
  kDoubleSide = 4,  // ╓─╖║  single across, double down
};

struct FrameChars {
  uint8_t topLeft, topRight, bottomLeft, bottomRight, across, down;
};
FrameChars FrameCharsOf(FrameStyle style);

// Rows top..bottom, columns left..right, the frame included.
struct BoxArea {
  int top;
  int left;
  int bottom;
  int right;
};

// The frame in the attribute, its inside blanked in the same attribute. A box off the screen or smaller than
// 2x2 is error 5.
void DrawBox(rt::Screen& screen, const BoxArea& box, FrameStyle style, int attr);
// The frame only; the inside is left as it is.
void DrawFrame(rt::Screen& screen, const BoxArea& box, FrameStyle style, int attr);
// A line across the box at `row`, joined to the box's sides: single or double as `line` says.
void DrawDivider(rt::Screen& screen, const BoxArea& box, int row, FrameStyle boxStyle, bool doubleLine,
                 int attr);
// The shadow: the row under the box and the two columns to its right (moved one row down) keep their
// characters in the shadow attribute; cut at the screen's edge.
constexpr int kShadowAttr = 8;  // dark grey on black
void DrawShadow(rt::Screen& screen, const BoxArea& box, int attr = kShadowAttr);
// The area a box covers with its shadow, cut at the screen's edge.
BoxArea WithShadow(const BoxArea& box);

// What lies under a box: saved when made, put back when it goes (or at Restore(), once). Saves nest.
class SavedRect {
 public:
  SavedRect(rt::Screen& screen, const BoxArea& area);
  ~SavedRect();
  SavedRect(const SavedRect&) = delete;
  SavedRect& operator=(const SavedRect&) = delete;
  void Restore();

 private:
  rt::Screen& screen_;
  std::optional<rt::ScreenRect> saved_;
};

// The whole screen with its cursor, saved around a pop-up and put back when it goes (or at Restore()).
class SavedScreen {
 public:
  explicit SavedScreen(rt::Screen& screen);
  ~SavedScreen();
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;
  void Restore();

 private:
  rt::Screen& screen_;
  std::optional<rt::ScreenImage> saved_;
};

}  // namespace taxsuite::kit
