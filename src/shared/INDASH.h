// Separators for dates, employer identification, telephone, social security and ZIP numbers.
#pragma once

#include <string>

namespace taxsuite::INDASH {

// The digits with the separators of the kind ("D", "E", "P", "S", "Z", in either case). A text that is empty,
// does not begin with a digit or is formatted already comes back without its trailing blanks and NULs.
std::string INDASH(const std::string& digits, const std::string& kind);

}  // namespace taxsuite::INDASH
