// Schedule D netting: adjustment entries, short- and long-term totals, the loss limit and the shares.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP20 {

void ComputeScheduleD(Machine& m);

}  // namespace taxsuite::ICOMP20
