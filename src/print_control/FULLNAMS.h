// The name line of one person or of a married couple, with name suffixes.
#pragma once

#include <string>

#include "shared/Machine.h"

namespace taxsuite::FULLNAMS {

// The parts of one person's name as the fields hold them (untrimmed).
struct PersonName {
  std::string first;
  std::string initial;
  std::string last;
  std::string suffix;
};

// One person: first name, " " initial "." when there is one, " " last name, ", " suffix.
std::string OnePersonName(const PersonName& p);

// With `joint`, a couple: each person's full name joined by " & " when their last names differ, else both
// first names (with initials) and the shared last name once; suffix 1 follows the first person's part,
// suffix 2 the second person's last name. Without `joint`, the first person alone.
std::string JoinPersons(const PersonName& p1, const PersonName& p2, bool joint);

// JoinPersons, joint when FilingStatus is 2.
std::string JoinNamesSuffix(const Machine& m, const std::string& first1, const std::string& initial1,
                            const std::string& last1, const std::string& first2, const std::string& initial2,
                            const std::string& last2, const std::string& suffix1, const std::string& suffix2);

}  // namespace taxsuite::FULLNAMS
