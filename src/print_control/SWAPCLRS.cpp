/*
 * Exchanges two attributes in the shared machine state; calling twice restores them.
 */
#include "print_control/SWAPCLRS.h"

#include <utility>

namespace taxsuite::SWAPCLRS {

void SwapColors(Machine& m) {
  std::swap(m.cb.LineAttr, m.cb.BoxAttr);
}

}  // namespace taxsuite::SWAPCLRS
