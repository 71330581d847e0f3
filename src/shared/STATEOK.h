// The state codes the system accepts.
#pragma once

#include <cstdint>
#include <string>

namespace taxsuite::STATEOK {

// -1 when the first two characters of the code are an accepted code (two blanks included), else 0.
int16_t StateCodeValid(const std::string& code);

}  // namespace taxsuite::STATEOK
