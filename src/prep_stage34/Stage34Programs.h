// Registers the stage-3 and stage-4 preparation programs.
#pragma once

#include "shared/ProgramRegistry.h"

namespace taxsuite {

void RegisterStage34Programs(ProgramRegistry& registry);

}  // namespace taxsuite
