// The print-control program of the S-corporation return.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::SFRM {

void Main(Machine& m);

}  // namespace taxsuite::SFRM
