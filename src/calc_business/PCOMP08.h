// The partnership's Schedule K and capital accounts divided among the partner records of data file 2: the
// item totals, the other partners' sums, the designated partner's remainders, the analysis of net income by
// partner type, and every partner's capital percentages and ending capital written back into its record.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::PCOMP08 {

// Reads Schedule K (slots 19 to 45, 391), the M-1 net income per books (slot 61) and the return's entered
// fields; leaves the totals, shares, sums and flags in AmountsArray, the name lines of the partner marked in
// A90 in H4 to H6 and D29, and rewrites every partner record. Without a partner file only the totals are set.
void AllocateScheduleK1(Machine& m);

}  // namespace taxsuite::PCOMP08
