// The city, state and ZIP line of an address.
#pragma once

#include <string>

namespace taxsuite::CSZ {

// The trimmed city, ", " and the trimmed state when the state is not blank, two blanks and the ZIP through
// INDASH "Z" when that is not blank; no trailing blanks.
std::string CSZ(const std::string& city, const std::string& state, const std::string& zip);

}  // namespace taxsuite::CSZ
