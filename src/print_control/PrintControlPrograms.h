// The print-control programs of this folder in the suite's registry.
#pragma once

#include "shared/ProgramRegistry.h"

namespace taxsuite {

void RegisterPrintControlPrograms(ProgramRegistry& registry);

}  // namespace taxsuite
