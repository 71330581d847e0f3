// Filing information of a fiduciary return.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::FCOMP31 {

// FilingInfoArray 0..21 afresh: the amounts of the transmittal letter, the due date (item 15), the tax-year
// end (16) and the estimated-tax due dates (17 to 20), dates as day numbers.
void FiduciaryFilingInfo(Machine& m);

}  // namespace taxsuite::FCOMP31
