// The print-control program of the partnership return.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::PFRM {

void Main(Machine& m);

}  // namespace taxsuite::PFRM
