/*
 * Has the shared Form 8271 filler print entries from 11 on.
 */
#include "prep_k1/P0065K16.h"

#include "prep_k1/K1Form8271Page.h"

namespace taxsuite::P0065K16 {

void Fill8271Page2(Machine& m) {
  K1Form8271Page::FillPage(m, 11, 11);
}

}  // namespace taxsuite::P0065K16
