// Form 8615: tax of a child under 14.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP62 {

void ComputeForm8615(Machine& m);

}  // namespace taxsuite::ICOMP62
