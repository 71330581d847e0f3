// Form 1040 page 1: income lines, adjustments and adjusted gross income.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP44 {

void ComputeIncomeLines(Machine& m);

}  // namespace taxsuite::ICOMP44
