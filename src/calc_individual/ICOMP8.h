// Individual stage 8: elderly credit, care-credit limit, foreign tax credit, final AMT lines, Form 8396
// limit.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP8 {

void Main(Machine& m);

}  // namespace taxsuite::ICOMP8
