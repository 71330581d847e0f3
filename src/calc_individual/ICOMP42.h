// Earned income of the taxpayer and the spouse.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP42 {

void ComputeEarnedIncome(Machine& m);

}  // namespace taxsuite::ICOMP42
