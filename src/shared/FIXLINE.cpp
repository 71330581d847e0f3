/*
 * Draws a horizontal rule on row 24, columns 2 to 79.
 */
#include "shared/FIXLINE.h"

namespace taxsuite::FIXLINE {

void FIXLINE(Machine& m) {
  constexpr uint8_t kDoubleAcross = 205;
  m.rt.Screen().FillAt(24, 2, 78, kDoubleAcross, m.cb.LineAttr);
}

}  // namespace taxsuite::FIXLINE
