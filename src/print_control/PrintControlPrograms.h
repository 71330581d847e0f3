// The print-control programs of this folder (SFRM, PFRM, CFRM and the input-sheet printer PROQRV) in the
// suite's registry.
#pragma once

#include "shared/ProgramRegistry.h"

namespace taxsuite {

void RegisterPrintControlPrograms(ProgramRegistry& registry);

}  // namespace taxsuite
