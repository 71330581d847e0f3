// Gift carryovers grouped into the 50 and 30 percent groups.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP41 {

void SplitGiftCarryovers(Machine& m);

}  // namespace taxsuite::ICOMP41
