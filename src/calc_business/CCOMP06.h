// Page 1 of the corporation return: income, deductions with the 10 percent contributions limit, the
// dividends-received deduction with its taxable-income limits, and taxable income; state income taxes and
// the deductible half of meals and entertainment go into itemised lists 2 and 3.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::CCOMP06 {

inline constexpr int kStateIncomeTaxList = 2;
inline constexpr int kMealsList = 3;

// Slots 1 and 3 to 20 (slot 2, the cost of goods sold, is kept), 45, 53, 162, 400, 402, the contributions
// worksheet 910 and 911 and the dividends-received worksheet 882 to 893. Posts field 15 to list 2 and half
// of field 25 to list 3 when they are entered, and sets fields D14, D26, D176, A8 and A9 from them.
void ComputePage1Form1120(Machine& m);

}  // namespace taxsuite::CCOMP06
