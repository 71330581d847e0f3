// S-corporation preparation stage 1: Forms 2848, 2220, 1120S and 3468, Schedule D, the cover page.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::S00PREP1 {

void Main(Machine& m);

}  // namespace taxsuite::S00PREP1
