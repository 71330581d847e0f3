// Registers the print-control programs.
#pragma once

#include "shared/ProgramRegistry.h"

namespace taxsuite {

void RegisterPrintControlPrograms(ProgramRegistry& registry);

}  // namespace taxsuite
