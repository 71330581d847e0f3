// Form 3903: moving expenses.
//
// The suite does not compute the form; its results stand as the return gives them, for the income lines:
//   819  moving expenses of Form 3903 (line 24)
//   820  reimbursement above the expenses (added to wages)
//   823  moving expenses of Form 3903-F (line 24 when field A273 is "Y")
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP31 {

void ComputeForm3903(Machine& m);

}  // namespace taxsuite::ICOMP31
