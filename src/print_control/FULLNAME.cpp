/*
 * Hands the names to JoinNamesSuffix with two empty suffixes, which add no comma there, so both
 * kinds of name line follow one set of joining rules.
 */
#include "print_control/FULLNAME.h"

#include "print_control/FULLNAMS.h"

namespace taxsuite::FULLNAME {

std::string JoinNames(const Machine& m, const std::string& first1, const std::string& initial1,
                      const std::string& last1, const std::string& first2, const std::string& initial2,
                      const std::string& last2) {
  // the same line without suffixes
  return FULLNAMS::JoinNamesSuffix(m, first1, initial1, last1, first2, initial2, last2, "", "");
}

}  // namespace taxsuite::FULLNAME
