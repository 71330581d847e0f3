// Schedule A: itemized deductions with their limits.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP56 {

void ComputeScheduleA(Machine& m);

}  // namespace taxsuite::ICOMP56
