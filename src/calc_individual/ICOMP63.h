// The Form 1040 tax and the tax lines that follow it.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP63 {

void ComputeTaxLines(Machine& m);

}  // namespace taxsuite::ICOMP63
