// Schedule D of the corporation return: the capital-sale list sorted into short and long term, the
// installment-sale and Form 4797 gains added, and the two terms netted into the capital gain net income.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::CCOMP02 {

inline constexpr int kCapitalSalesList = 53;

// Clears slots 103 to 114 and computes them: the short and long sale sums and counts from list 53 of the
// return's list file (every visited record written back unchanged; no list file leaves them at 0), the
// Form 6252 gains of slots 722 and 723, the Form 4797 gain of slot 643, the entered fields 168 to 170, the
// net short-term gain over the long-term loss (110), the net long-term gain over the short-term loss (111)
// and their sum (114).
void ComputeScheduleD1120(Machine& m);

}  // namespace taxsuite::CCOMP02
