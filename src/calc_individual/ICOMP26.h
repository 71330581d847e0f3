// Schedule E summary: the totals by kind and the per-person shares.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP26 {

void ComputeScheduleESummary(Machine& m);

}  // namespace taxsuite::ICOMP26
