// The name line of one person or of a married couple.
#pragma once

#include <string>

#include "shared/Machine.h"

namespace taxsuite::FULLNAME {

// A couple (FilingStatus 2) with one last name gives both first names with their initials joined by " & "
// and the last name once; with two last names each person's full name joined by " & ". Otherwise the first
// person: first name, initial and ".", last name.
std::string JoinNames(const Machine& m, const std::string& first1, const std::string& initial1,
                      const std::string& last1, const std::string& first2, const std::string& initial2,
                      const std::string& last2);

}  // namespace taxsuite::FULLNAME
