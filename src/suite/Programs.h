// The registry of every program this build holds.
#pragma once

#include "shared/ProgramRegistry.h"

namespace taxsuite {

ProgramRegistry BuildProgramRegistry();

}  // namespace taxsuite
