// The preparer or firm name of the return.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::FEDPREP {

// PreparerName = option 62 trimmed, or option 61 when 62 is blank; with option 81 "Y" and a preparer code on
// the return, the name of the first record of ProgramDirectory + "PREP.DAT" with that code replaces it.
void SetPreparerName(Machine& m);

}  // namespace taxsuite::FEDPREP
