// K-1 form set page 7: Form 8271 page 3, the return's tax-shelter entries 21 and up.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::P0065K17 {

// Printed only when Form 8271 is ticked and the return has at least 21 entries.
void Fill8271Page3(Machine& m);

}  // namespace taxsuite::P0065K17
