// Individual stage 2: Form 4797 and Schedule D netting, Schedule E, the passive activity credit limit.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP2 {

void Main(Machine& m);

}  // namespace taxsuite::ICOMP2
