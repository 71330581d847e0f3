// Form 8396: mortgage interest credit limit and carryforward.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP69 {

void LimitForm8396Credit(Machine& m);

}  // namespace taxsuite::ICOMP69
