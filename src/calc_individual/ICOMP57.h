// Form 2441: child and dependent care credit.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP57 {

void ComputeForm2441(Machine& m);

}  // namespace taxsuite::ICOMP57
