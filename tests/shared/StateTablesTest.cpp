/*
 * Checks two state-code tables alone and against each other. StateName is probed with exact,
 * lower-case, padded and overlong codes, StateCodeValid with codes whose first two characters
 * decide the answer. A sweep over two-character codes then compares both: a code dropped from one
 * table breaks the comparison, one dropped from both breaks the final counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/STATENAM.h"
#include "shared/STATEOK.h"

namespace taxsuite {
namespace {

const char kNotFound[] = "State not found";

TEST(STATENAM, NamesByExactCode) {
  struct Case {
    std::string code, name;
  };
  const Case kCases[] = {
      {"NJ", "New Jersey"},
      {"NX", "New Jersey"},
      {"N2", "New Jersey"},
      {"N3", "New Jersey"},
      {"OH", "Ohio"},
      {"O2", "Ohio"},
      {"DC", "District of Columbia"},
      {"PR", "Puerto Rico"},
      {"VI", "Virgin Islands"},
      {"GU", "Guam"},
      {"WY", "Wyoming"},
      {"AL", "Alabama"},
      {"NC", "North Carolina"},
      {"WV", "West Virginia"},
      {"nj", kNotFound},
      {" NJ", kNotFound},
      {"NJ ", kNotFound},
      {"AS", kNotFound},
      {"MP", kNotFound},
      {"", kNotFound},
      {"NJX", kNotFound},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(STATENAM::StateName(c.code), c.name) << "StateName(\"" << c.code << "\")";
  }
}

TEST(STATEOK, ValidCodesByTheirFirstTwoCharacters) {
  struct Case {
    std::string code;
    int16_t valid;
  };
  // NJX passes here although StateName rejects it, since the third character is ignored. The codes
  // with a comma, and 2N, would slip through a plain search in a run-together list of codes.
  const Case kCases[] = {
      {"  ", -1}, {"NJ", -1},  {"O2", -1}, {"N2", -1}, {"AS", -1}, {"MP", -1},
      {"DC", -1}, {"NJX", -1}, {"N3", 0},  {"N", 0},   {"", 0},    {"K,", 0},
      {",A", 0},  {"2,", 0},   {"nj", 0},  {"ZZ", 0},  {"2N", 0},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(STATEOK::StateCodeValid(c.code), c.valid) << "StateCodeValid(\"" << c.code << "\")";
  }
}

// The two tables disagree on N3, AS, MP and the blank code only; any other difference is a typing slip.
TEST(StateTables, AgreeApartFromTheirKnownDifferences) {
  int named = 0, valid = 0;
  // Blank to Z is 59 characters, so the sweep tries 3481 codes; lower case lies outside it and is
  // left to the nj cases above.
  for (char a = ' '; a <= 'Z'; ++a) {
    for (char b = ' '; b <= 'Z'; ++b) {
      std::string code{a, b};
      bool hasName = STATENAM::StateName(code) != kNotFound;
      bool isValid = STATEOK::StateCodeValid(code) != 0;
      named += hasName;
      valid += isValid;
      if (code == "N3") {
        EXPECT_TRUE(hasName && !isValid);
      } else if (code == "AS" || code == "MP" || code == "  ") {
        EXPECT_TRUE(!hasName && isValid) << code;
      } else {
        EXPECT_EQ(hasName, isValid) << "\"" << code << "\"";
      }
    }
  }
  EXPECT_EQ(named, 50 + 4 + 4);  // the states, DC, GU, VI, PR and NX, N2, N3, O2
  // The blank code, the states, DC, GU, VI, PR, AS and MP, then NX, N2 and O2. The 58 names less
  // N3 plus the three codes without a name give the same 60.
  EXPECT_EQ(valid, 1 + 50 + 6 + 3);
}

}  // namespace
}  // namespace taxsuite
