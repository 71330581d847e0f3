// Corporation preparation stage 1: Forms 1120-W, 2848, 1120-A, 2220 and 1120, the cover page, Form 3468,
// Schedule D.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::C00PREP1 {

void Main(Machine& m);

}  // namespace taxsuite::C00PREP1
