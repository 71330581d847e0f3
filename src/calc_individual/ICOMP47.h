// Nontaxable ratio worksheet.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP47 {

void ComputeNontaxableRatio(Machine& m);

}  // namespace taxsuite::ICOMP47
