// Form 8801: credit for prior-year minimum tax.
//
// The suite does not compute the form; its result stands as the return gives it:
//   1516  the credit, which the total credits carry into the other credits
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP78 {

void ComputeForm8801(Machine& m);

}  // namespace taxsuite::ICOMP78
