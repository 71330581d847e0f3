// Schedule SE: self-employment tax of the taxpayer and the spouse.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP35 {

void ComputeScheduleSE(Machine& m);

}  // namespace taxsuite::ICOMP35
