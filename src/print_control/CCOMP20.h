// Filing information of a corporation return.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::CCOMP20 {

// FilingInfoArray 0..21 afresh: amounts copied from their slots, the due date (item 15: the 15th of the
// third month after the year end, or with the extension the entered date or the 15th of the ninth month,
// moved off a weekend) and the tax-year end (16), dates as day numbers.
void CorpFilingInfo(Machine& m);

}  // namespace taxsuite::CCOMP20
