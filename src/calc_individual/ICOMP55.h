// Form 8396: current-year mortgage interest credit.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP55 {

void ComputeForm8396(Machine& m);

}  // namespace taxsuite::ICOMP55
