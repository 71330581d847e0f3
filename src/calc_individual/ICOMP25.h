// Schedule E parts II and III: K-1 entries totalled into the passive and nonpassive columns.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP25 {

void ComputeScheduleEK1Totals(Machine& m);

}  // namespace taxsuite::ICOMP25
