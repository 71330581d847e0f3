// Registers the stand-ins for the programs of the wider suite.
#pragma once

#include "shared/ProgramRegistry.h"

namespace taxsuite {

void RegisterStandins(ProgramRegistry& registry);

}  // namespace taxsuite
