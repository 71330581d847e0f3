// State names by two-letter code.
#pragma once

#include <string>

namespace taxsuite::STATENAM {

// The state's name for the code exactly as given (no trimming, no case change); "State not found" otherwise.
std::string StateName(const std::string& code);

}  // namespace taxsuite::STATENAM
