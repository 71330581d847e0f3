// The writer of the federal list index: ListHeadTable back to ReturnBaseName + ".LST".
#pragma once

#include "shared/Machine.h"

namespace taxsuite::POPINP1 {

// Loads ListHeadTable from the federal list files when no program has loaded it yet.
void EnsureListHeads(Machine& m);

// Rewrites the list index from ListHeadTable, lists 1 to 150. A list whose first record lies beyond the list
// file gets the "INVALID RECORD NUMBER" box (any key ends it) and the line " , , ".
void WriteListDirectory(Machine& m);

}  // namespace taxsuite::POPINP1
