// Dependent care benefits and their taxable part.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP43 {

void ComputeDependentCareBenefits(Machine& m);

}  // namespace taxsuite::ICOMP43
