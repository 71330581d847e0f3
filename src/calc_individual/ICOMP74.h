// Form 3800: general business credit.
//
// The suite does not compute the form; its worksheet (slots 1375 to 1407) stands as the return gives it,
// among them:
//   1376  the general business credit allowed, which the separate business credits count as taken
//         before them and the total credits add in
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP74 {

void ComputeForm3800(Machine& m);

}  // namespace taxsuite::ICOMP74
