// Individual stage 9: the business credits, or the clearing of their worksheets when field C542 says so.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP9 {

void Main(Machine& m);

}  // namespace taxsuite::ICOMP9
