// The K-1 stage programs of this folder in the suite's registry.
#pragma once

#include "shared/ProgramRegistry.h"

namespace taxsuite {

void RegisterK1Programs(ProgramRegistry& registry);

}  // namespace taxsuite
