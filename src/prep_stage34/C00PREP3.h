// Corporation preparation stage 3: Form 4684 page 2, Forms 6252, 5884 and 4797 (its Form 6765 is stage 4's).
#pragma once

#include "shared/Machine.h"

namespace taxsuite::C00PREP3 {

void Main(Machine& m);

}  // namespace taxsuite::C00PREP3
