// The federal itemised-list loader.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::POPINP3 {

// Loads ListHeadTable from the return's list index (ReturnBaseName + ".LST") checked against its list file
// (ReturnBaseName + ".OVF"); a list whose first record lies beyond the list file gets the "List Reference
// Error" box and stays empty, its totals kept.
void POPINP3(Machine& m);

}  // namespace taxsuite::POPINP3
