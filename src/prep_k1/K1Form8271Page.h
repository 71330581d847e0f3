// What the three Form 8271 pages of the K-1 form set share: the return's tax-shelter entries (H100 to H129
// with their two D companions each), ten to a page, printed only when Form 8271 is ticked in the forms list.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::K1Form8271Page {

// Places entries first to first + 9 (entries numbered in field order, blank fields passed over) into
// FormLines 4 to 33, three elements each, and the partner label "#" into 34. The page is skipped with the
// print choice "S" (nothing written), without a ticked Form 8271, or with fewer than `minimum` entries.
void FillPage(Machine& m, int first, int minimum);

}  // namespace taxsuite::K1Form8271Page
