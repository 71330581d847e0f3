// The name of the stage program that follows a given individual stage.
#pragma once

#include <cstdint>
#include <string>

#include "shared/Machine.h"

namespace taxsuite::NXTCHAIN {

// The first later stage whose StageFlags element is non-zero; "ICOMP" when there is none or it is 12.
std::string NextStageProgram(const Machine& m, int16_t stage);

}  // namespace taxsuite::NXTCHAIN
