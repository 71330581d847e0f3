// Capital loss carryover worksheet.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP77 {

void ComputeCapitalLossCarryover(Machine& m);

}  // namespace taxsuite::ICOMP77
