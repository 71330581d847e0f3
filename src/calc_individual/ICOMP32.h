// Form 4255: recapture of investment credit.
//
// The suite does not compute the form; its result stands as the return gives it:
//   887  the recapture tax, which the other taxes carry to line 49
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP32 {

void ComputeForm4255(Machine& m);

}  // namespace taxsuite::ICOMP32
