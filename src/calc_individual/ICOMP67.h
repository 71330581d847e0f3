// Form 1116: foreign tax credit.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP67 {

void ComputeForeignTaxCredit(Machine& m);

}  // namespace taxsuite::ICOMP67
