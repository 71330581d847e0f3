// Total credits of Form 1040 page 2.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP79 {

void ComputeTotalCredits(Machine& m);

}  // namespace taxsuite::ICOMP79
