// Form 3468: investment credit.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP71 {

void ComputeForm3468(Machine& m);

}  // namespace taxsuite::ICOMP71
