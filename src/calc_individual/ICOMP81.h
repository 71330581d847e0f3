// Payments of Form 1040 page 2.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP81 {

void ComputePayments(Machine& m);

}  // namespace taxsuite::ICOMP81
