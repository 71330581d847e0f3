// S-corporation preparation stage 3: Forms 6252, 6765, 5884 and 4797.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::S00PREP3 {

void Main(Machine& m);

}  // namespace taxsuite::S00PREP3
