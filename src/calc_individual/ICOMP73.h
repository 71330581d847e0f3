// An entered business credit under the general business credit limit.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP73 {

void ComputeFurtherBusinessCredit(Machine& m);

}  // namespace taxsuite::ICOMP73
