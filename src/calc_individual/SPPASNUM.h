// Per-person shares of businesses, properties, K-1 entries and farms.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::SPPASNUM {

void FillPersonAmounts(Machine& m);

// The per-person income totals (elements 184, 185) from the elements as they stand. In stage 2 the income
// lines and adjustments are still those of the last run of stage 5, so stage 5 forms the totals again.
void FillIncomeTotals(Machine& m);

}  // namespace taxsuite::SPPASNUM
