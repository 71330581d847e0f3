// Form 4136: credit for federal tax paid on fuels.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP33 {

void ComputeForm4136(Machine& m);

}  // namespace taxsuite::ICOMP33
