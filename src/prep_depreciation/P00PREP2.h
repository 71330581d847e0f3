// Partnership preparation stage 2: Form 4684 page 2, Forms 4136, 4255 and 4562, the section 179 summary and
// the depreciation schedules.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::P00PREP2 {

void Main(Machine& m);

}  // namespace taxsuite::P00PREP2
