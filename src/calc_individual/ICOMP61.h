// Capital gain tax worksheet: the 28 percent maximum rate.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP61 {

void ComputeCapitalGainTax(Machine& m);

}  // namespace taxsuite::ICOMP61
