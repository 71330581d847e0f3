// Form 8582-CR: the passive activity credit limit.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP27 {

void ComputeForm8582CR(Machine& m);

}  // namespace taxsuite::ICOMP27
