// Form 990-T of a non-profit return: the deductions, the contributions limit of 10 or 50 percent, the
// specific deduction of up to 1,000 and the unrelated business taxable income. State taxes go into
// itemised list 28.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::NCOMP08 {

inline constexpr int kStateTaxList = 28;

// Clears slots 181 to 189 and computes them from the income before deductions of slot 180; posts field 703
// to list 28 when it is entered and sets fields D702, D1750 and A120 from it and the depreciation.
void ComputeForm990T(Machine& m);

}  // namespace taxsuite::NCOMP08
