// Form 4952: investment interest deduction and carryforward.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP28 {

void ComputeForm4952(Machine& m);

}  // namespace taxsuite::ICOMP28
