// Individual stage 10: other credits, capital loss carryover, prior-year minimum tax credit, total
// credits, other taxes and payments.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP010 {

void Main(Machine& m);

}  // namespace taxsuite::ICOMP010
