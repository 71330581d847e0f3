// Form 5884: jobs credit.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP72 {

void ComputeForm5884(Machine& m);

}  // namespace taxsuite::ICOMP72
