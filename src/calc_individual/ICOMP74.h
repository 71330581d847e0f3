// Form 3800: general business credit.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP74 {

void ComputeForm3800(Machine& m);

}  // namespace taxsuite::ICOMP74
