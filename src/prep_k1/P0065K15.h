// K-1 form set page 5: Form 8271 page 1, the return's tax-shelter entries 1 to 10.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::P0065K15 {

// Printed only when Form 8271 is ticked and the return has at least 1 entries.
void Fill8271Page1(Machine& m);

}  // namespace taxsuite::P0065K15
