// Form 6765: credit for increasing research activities.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP70 {

void ComputeForm6765(Machine& m);

}  // namespace taxsuite::ICOMP70
