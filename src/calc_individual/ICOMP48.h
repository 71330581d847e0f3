// Casualty loss floor: 10 percent of adjusted gross income.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP48 {

void ApplyCasualtyFloor(Machine& m);

}  // namespace taxsuite::ICOMP48
