// Schedule C of the corporation return: the dividend lines with their deduction percentages (each
// deduction rounded half up to whole dollars), and the total dividends that page 1 takes.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::CCOMP01 {

// Clears slots 37 to 48, 52 and 53; then the deductions of the lines into slots 37 to 44 (fields 43 to 50:
// 70, 80 percent, the debt-financed percentage of class C field 9, 42, 48, 70, 80 and 100 percent), the
// entered deductions of fields 52 to 54 into slots 46 to 48, and the total dividends, fields 43 to 50 and
// 52 to 59, into slot 52. Slots 45 and 53 are page 1's.
void ComputeScheduleC1120(Machine& m);

}  // namespace taxsuite::CCOMP01
