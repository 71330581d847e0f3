// Partnership preparation stage 3: Forms 6765, 6252, 5884 and 4797.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::P00PREP3 {

void Main(Machine& m);

}  // namespace taxsuite::P00PREP3
