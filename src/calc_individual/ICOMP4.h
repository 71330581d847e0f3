// Individual stage 4: the at-risk loss limit and the gift carryover groups.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP4 {

void Main(Machine& m);

}  // namespace taxsuite::ICOMP4
