// Standard deduction, exemptions and taxable income.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP60 {

void ComputeDeductionsAndExemptions(Machine& m);

}  // namespace taxsuite::ICOMP60
