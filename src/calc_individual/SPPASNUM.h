// Per-person shares of businesses, properties, K-1 entries and farms.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::SPPASNUM {

void FillPersonAmounts(Machine& m);

}  // namespace taxsuite::SPPASNUM
