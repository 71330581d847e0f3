// Registers the stage-2 preparation programs.
#pragma once

#include "shared/ProgramRegistry.h"

namespace taxsuite {

void RegisterDepreciationPrograms(ProgramRegistry& registry);

}  // namespace taxsuite
