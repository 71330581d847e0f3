// Individual stage 7: care credit, retirement-plan taxes, deductions and exemptions, the tax, Form 6251.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP7 {

void Main(Machine& m);

}  // namespace taxsuite::ICOMP7
