// IRA deduction of the taxpayer and the spouse (Form 1040 lines 23a and 23b).
//
// The suite does not work the IRA deduction worksheets; their results stand as the return gives them:
//   23, 24      the taxpayer's and the spouse's IRA deduction (the second social security run reads them)
//   3594, 3595  the taxpayer's and the spouse's maximum contribution (read by Form 5329)
//   4292, 4293  the taxpayer's and the spouse's excess contributions (read by Form 5329)
// What the stage expects of the module is the bookkeeping: the two deductions go into the adjustments
// (slot 30) and come off adjusted gross income (slot 31). Slot 20 is never written here.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP46 {

void ComputeIraDeduction(Machine& m);

}  // namespace taxsuite::ICOMP46
