// The other-credits lines of Form 1040 page 2.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP76 {

void ComputeOtherCredits(Machine& m);

}  // namespace taxsuite::ICOMP76
