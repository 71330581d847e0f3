// Form 4797 of the individual return: section 1231 netting, the lookback and the ordinary gains.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP19 {

void ComputeForm4797Individual(Machine& m);

}  // namespace taxsuite::ICOMP19
