// S-corporation preparation stage 2: Form 4684 page 2, Forms 4255, 4136 and 4562, the section 179 summary
// and the depreciation schedules.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::S00PREP2 {

void Main(Machine& m);

}  // namespace taxsuite::S00PREP2
