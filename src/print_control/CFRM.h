// The print-control program of the corporation return.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::CFRM {

void Main(Machine& m);

}  // namespace taxsuite::CFRM
