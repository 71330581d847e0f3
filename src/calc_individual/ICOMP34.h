// Form 4137: social security and Medicare tax on unreported tips.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP34 {

void ComputeForm4137(Machine& m);

}  // namespace taxsuite::ICOMP34
