// Other taxes and the total tax.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP80 {

void ComputeOtherTaxes(Machine& m);

}  // namespace taxsuite::ICOMP80
