/*
 * Has the shared Form 8271 filler print entries from 21 on.
 */
#include "prep_k1/P0065K17.h"

#include "prep_k1/K1Form8271Page.h"

namespace taxsuite::P0065K17 {

void Fill8271Page3(Machine& m) {
  K1Form8271Page::FillPage(m, 21, 21);
}

}  // namespace taxsuite::P0065K17
