// Registers the individual calculation stage programs.
#pragma once

#include "shared/ProgramRegistry.h"

namespace taxsuite {

void RegisterIndividualPrograms(ProgramRegistry& registry);

}  // namespace taxsuite
