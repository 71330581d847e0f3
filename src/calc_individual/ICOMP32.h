// Form 4255: recapture of investment credit.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP32 {

void ComputeForm4255(Machine& m);

}  // namespace taxsuite::ICOMP32
