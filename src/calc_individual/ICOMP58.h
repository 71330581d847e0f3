// Form 5329: additional taxes on retirement plans.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP58 {

void ComputeForm5329(Machine& m);

}  // namespace taxsuite::ICOMP58
