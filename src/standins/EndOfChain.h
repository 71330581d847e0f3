// Stand-ins for the programs of the wider suite at which our chains end: business stage 1 (PCOMP1, SCOMP1,
// CCOMP1), the partnership program after stage 3 (PCOMP), the individual stage 11 and end of chain
// (ICOMP011, ICOMP), the utilities menu (UTILITY) and batch printing (BATCH). Each writes one transcript
// line with the common-block words it was handed and ends the chain.
#pragma once

#include "shared/ProgramRegistry.h"

namespace taxsuite {

void RegisterEndOfChain(ProgramRegistry& registry);

}  // namespace taxsuite
