// Individual stage 3: investment interest, vehicles, moving, recapture, fuel credit, tips, self-employment
// tax.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP3 {

void Main(Machine& m);

}  // namespace taxsuite::ICOMP3
