// Form 6198: the at-risk loss limit.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP40 {

void ComputeForm6198(Machine& m);

}  // namespace taxsuite::ICOMP40
