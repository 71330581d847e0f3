// Schedule H: household employment taxes.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::CALCSCHH {

void ComputeScheduleH(Machine& m);

}  // namespace taxsuite::CALCSCHH
