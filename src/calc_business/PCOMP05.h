// Schedule K of the partnership: the items taken from page 1 and the other forms (slots 19 to 30 and 43 to
// 45), the self-employment worksheet (524 to 532, 366) and the AMT depreciation totals (390, 391, 394).
#pragma once

#include "shared/Machine.h"

namespace taxsuite::PCOMP05 {

// Amounts that come from other forms are itemised in lists 9, 12, 16 and 17, each only when its source is
// not zero (or, for the orphan drug credit, its field not blank); the list's total then replaces the
// Schedule K field and the line's class A flag says "Y".
void ComputeScheduleK1065(Machine& m);

}  // namespace taxsuite::PCOMP05
