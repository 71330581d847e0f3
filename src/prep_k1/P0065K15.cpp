/*
 * Has the shared Form 8271 filler print entries from 1 on.
 */
#include "prep_k1/P0065K15.h"

#include "prep_k1/K1Form8271Page.h"

namespace taxsuite::P0065K15 {

void Fill8271Page1(Machine& m) {
  K1Form8271Page::FillPage(m, 1, 1);
}

}  // namespace taxsuite::P0065K15
