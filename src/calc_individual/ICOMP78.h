// Form 8801: credit for prior-year minimum tax.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP78 {

void ComputeForm8801(Machine& m);

}  // namespace taxsuite::ICOMP78
