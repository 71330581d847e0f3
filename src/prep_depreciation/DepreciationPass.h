// Form code "DEPRE" of the stage-2 programs: the depreciation reports of every activity of the return that
// has depreciable property, one DepreciationSchedules run per activity, its code and title taken from the
// activity's record in the depreciation list data file.
#pragma once

#include "prep_depreciation/ActivityList.h"
#include "shared/Machine.h"

namespace taxsuite::DepreciationPass {

// The runs of the return type in order. A run needs the list data file and a record of its activity (for a
// rental, of its property; for the corporation, any record); without one it prints nothing.
void Run(Machine& m, ActivityList::ReturnKind kind);

// The pass as a page block of a program.
template <ActivityList::ReturnKind Kind>
void RunOf(Machine& m) {
  Run(m, Kind);
}

}  // namespace taxsuite::DepreciationPass
