// Vehicle worksheet of the employee business expenses.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP29 {

void ComputeVehicleWorksheet(Machine& m);

}  // namespace taxsuite::ICOMP29
