// Registers the business calculation stage programs.
#pragma once

#include "shared/ProgramRegistry.h"

namespace taxsuite {

void RegisterBusinessPrograms(ProgramRegistry& registry);

}  // namespace taxsuite
