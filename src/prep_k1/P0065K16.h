// K-1 form set page 6: Form 8271 page 2, the return's tax-shelter entries 11 to 20.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::P0065K16 {

// Printed only when Form 8271 is ticked and the return has at least 11 entries.
void Fill8271Page2(Machine& m);

}  // namespace taxsuite::P0065K16
