// Form 3903: moving expenses.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP31 {

void ComputeForm3903(Machine& m);

}  // namespace taxsuite::ICOMP31
