// Registers the stage-1 preparation programs.
#pragma once

#include "shared/ProgramRegistry.h"

namespace taxsuite {

void RegisterStage1Programs(ProgramRegistry& registry);

}  // namespace taxsuite
