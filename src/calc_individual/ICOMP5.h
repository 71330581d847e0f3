// Individual stage 5: earned income, dependent care benefits, the income lines, taxable social security
// benefits (run twice around the IRA deduction) and the nontaxable ratio.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP5 {

void Main(Machine& m);

}  // namespace taxsuite::ICOMP5
