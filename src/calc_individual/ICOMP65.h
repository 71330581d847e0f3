// Schedule R: credit for the elderly or the disabled.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP65 {

void ComputeScheduleR(Machine& m);

}  // namespace taxsuite::ICOMP65
