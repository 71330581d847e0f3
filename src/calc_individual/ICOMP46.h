// IRA deduction of the taxpayer and the spouse.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP46 {

void ComputeIraDeduction(Machine& m);

}  // namespace taxsuite::ICOMP46
