// Schedule M-1 of the partnership: income per books reconciled with income per return.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::PCOMP06 {

// Slots 61 to 69 with the defaults 363 and 364. Net income per books (line 1, slot 61) is worked back from
// Schedule K's income total (line 9, slot 30), so Schedule K runs first.
void ComputeScheduleM1Form1065(Machine& m);

}  // namespace taxsuite::PCOMP06
