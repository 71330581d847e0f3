// Exchanging the rule and box attributes.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::SWAPCLRS {

void SwapColors(Machine& m);

}  // namespace taxsuite::SWAPCLRS
