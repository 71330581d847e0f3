// Form 6251 up to the tentative minimum tax.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP64 {

void ComputeForm6251(Machine& m);

}  // namespace taxsuite::ICOMP64
