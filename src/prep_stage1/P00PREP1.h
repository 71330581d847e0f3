// Partnership preparation stage 1: Forms 2848 and 1065, Schedule F, the cover page, Form 3468, Schedule D.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::P00PREP1 {

void Main(Machine& m);

}  // namespace taxsuite::P00PREP1
