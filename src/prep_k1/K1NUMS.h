// One owner's K-1 figures for the transmittal letter: the owner's percentages and the share of each
// Schedule K line in AmountsArray slots 3000 and up.
#pragma once

#include <cstdint>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::K1NUMS {

// The partner `owner` (FormInstance when 0): slots 3000 to 3068 cleared and filled, with the rounding pass
// over the Form 8825 properties (every partner again, the scratch file rebuilt, for the last partner); slot
// 3001 is K-1 line 2 as page 1 prints it, the partner's own entry included. In a
// federal run (StatementSet empty) the percentages come back rounded to four places of a percent; in a state
// run they are left as they came.
void PartnershipOwnerAmounts(Machine& m, rt::Currency& lossPercent, rt::Currency& profitPercent,
                             const int16_t& owner);

// The shareholder `owner` (FormInstance when 0): slots 3000 to 3045 cleared and filled with the lines 0 to
// 42 and the own entries of lines 20 to 22b, slot 3001 the K-1 line 2 as page 1 prints it (the own entry,
// else slot 608, else the line's share). A state run repeats the rounding pass (every shareholder again for
// the last) and takes the own line-2 entry into slot 608; a federal run takes slot 608 as page 1 left it and
// gives back the shareholder's percentage rounded to four places. A
// percentage given on entry replaces the shareholder's and sets slot 3046, which allocates every line as if
// no shareholder took the remainders.
void SCorpOwnerAmounts(Machine& m, rt::Currency& percentage, const int16_t& owner);

}  // namespace taxsuite::K1NUMS
