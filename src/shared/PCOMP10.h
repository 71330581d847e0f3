// Filing information of a partnership return.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::PCOMP10 {

// FilingInfoArray 0..20 afresh: the amounts of the transmittal letter, the due date (item 15, moved off a
// weekend) and the tax-year end (16), dates as day numbers.
void PartnershipFilingInfo(Machine& m);

}  // namespace taxsuite::PCOMP10
