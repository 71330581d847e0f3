// Vehicle worksheet of the employee business expenses.
//
// The suite does not work the vehicle worksheet; its amounts stand as the return gives them:
//   471, 493    the taxpayer's vehicle amounts, 481, 527 the spouse's (the Form 2106 codes of the
//               deductions step compare them)
// It does not call CALCBUSU: with both worksheets taken as entered, nothing passes between them.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP29 {

void ComputeVehicleWorksheet(Machine& m);

}  // namespace taxsuite::ICOMP29
