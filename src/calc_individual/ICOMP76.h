// The other-credits lines of Form 1040 page 2.
//
// The suite does not compute these credits; the two credits stand as the return gives them in slots 56
// and 57. Slot 58 (other credits) is their total, formed afresh on every run: the total-credits step adds
// the prior-year minimum tax credit and the mortgage interest credit into slot 58, so a total carried over
// from an earlier run would count them twice.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP76 {

void ComputeOtherCredits(Machine& m);

}  // namespace taxsuite::ICOMP76
