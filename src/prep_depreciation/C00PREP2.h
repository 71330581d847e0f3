// Corporation preparation stage 2: Forms 3800 and 4626 with its worksheet, Forms 4136, 4255 and 4562 and
// the depreciation schedules.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::C00PREP2 {

void Main(Machine& m);

}  // namespace taxsuite::C00PREP2
