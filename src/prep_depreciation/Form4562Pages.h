// Form 4562 pages 1 and 2 of one business activity, filled from the activity's record in the depreciation
// list data file: copy n (FormInstance) is the n-th record that qualifies. The return types differ in what
// qualifies, in the title and in three amount slots of page 1.
#pragma once

#include "prep_depreciation/ActivityList.h"
#include "shared/Machine.h"

namespace taxsuite::Form4562Pages {

// Page 1: section 179, the depreciation lines and, for an activity with automobiles, the vehicle-use
// statement. Nothing without the list data file; left out (SkipPageFlag -1), nothing filled, without the
// copy's record.
void Page1(Machine& m, ActivityList::ReturnKind kind);

// Page 2: listed property, the vehicle questions and amortization; left out (SkipPageFlag -1) without the
// list data file or the copy's record, or when it carries nothing but blanks and zeros.
void Page2(Machine& m, ActivityList::ReturnKind kind);

// The pages as page blocks of a program.
template <ActivityList::ReturnKind Kind>
void Page1Of(Machine& m) {
  Page1(m, Kind);
}
template <ActivityList::ReturnKind Kind>
void Page2Of(Machine& m) {
  Page2(m, Kind);
}

}  // namespace taxsuite::Form4562Pages
