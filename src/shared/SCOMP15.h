// Filing information of an S-corporation return.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::SCOMP15 {

// FilingInfoArray 0..21 afresh: the amounts of the transmittal letter, the due date (item 15, moved off a
// weekend) and the tax-year end (16), dates as day numbers.
void SCorpFilingInfo(Machine& m);

}  // namespace taxsuite::SCOMP15
