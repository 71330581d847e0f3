// Whether a business return's own trade or business (activity kind "A" of the depreciation list data file)
// has depreciation: one test for the Form 4562 copies, the depreciation reports, print control's copies and
// the required-forms rules, so that they never count a different set of copies.
#pragma once

#include "shared/SharedCommon.h"

namespace taxsuite::DepreciationActivity {

// Partnership ('P'): AmountsArray 9 or 389 is not 0; S corporation ('S'): 10 or 682. Any other return type
// has no activity of kind "A".
bool TradeOrBusinessQualifies(const SharedCommon& cb, char returnType);

}  // namespace taxsuite::DepreciationActivity
