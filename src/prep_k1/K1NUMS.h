// One owner's K-1 figures for the transmittal letter: the owner's percentages and the share of each
// Schedule K line in AmountsArray slots 3000 and up.
#pragma once

#include <cstdint>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::K1NUMS {

// The partner `owner` (FormInstance when 0): slots 3000 to 3068 cleared and filled, with the rounding pass
// over the Form 8825 properties (every partner again, the scratch file rebuilt, for the last partner). In a
// federal run (StatementSet empty) the percentages come back rounded to four places of a percent; in a state
// run they are left as they came.
void PartnershipOwnerAmounts(Machine& m, rt::Currency& lossPercent, rt::Currency& profitPercent,
                             const int16_t& owner);

}  // namespace taxsuite::K1NUMS
