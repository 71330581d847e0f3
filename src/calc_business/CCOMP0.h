// Stage 0 of a corporation return: Forms 6252, 4684 and 4797, the cost of goods sold, the dividends and
// special deductions and Schedule D, in that order, then the hand-over to stage 1.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::CCOMP0 {

// The six computations, a transcript line naming them, then the hand-over to "CCOMP1".
[[noreturn]] void Main(Machine& m);

}  // namespace taxsuite::CCOMP0
