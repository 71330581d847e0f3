/*
 * Checks the two padding functions, which fit a text to a width with a fill character, through
 * tables of edge cases. Both treat NULs as blanks, but they differ in what they trim, which end
 * they cut and what a width of 0 or less means.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/PADSTR.h"

namespace taxsuite {
namespace {

struct Case {
  std::string text, fill;
  int16_t width;
  std::string result;
};

// Trimming comes before measuring: "  42 " becomes 42 and then gets four blanks to reach 6. An
// overlong text keeps its last characters.
TEST(PADSTR, RightJustifyTrimsBothEndsAndCutsTheLeft) {
  const Case kCases[] = {
      {"  42 ", " ", 6, "    42"},
      {"1234567", " ", 4, "4567"},
      {"42", ".", 2, "42"},
      {"42", "-x", 5, "---42"},  // only the first character of the fill counts
      {"", "*", 3, "***"},
      {"   ", "*", 3, "***"},
      {std::string(4, '\0'), "*", 3, "***"},
      {"42", " ", 0, ""},
      {"", "*", 0, ""},
      {"42", " ", -3, ""},  // widths below 0 are taken as 0
      {"", "*", -3, ""},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(PADSTR::RightJustify(c.text, c.fill, c.width), c.result)
        << "RightJustify(\"" << c.text << "\", \"" << c.fill << "\", " << c.width << ")";
  }
}

// A width of 0 or less returns the text whole, where RightJustify returns nothing.
TEST(PADSTR, LeftJustifyKeepsLeadingBlanksAndCutsTheRight) {
  const Case kCases[] = {
      {"  ab  ", ".", 6, "  ab.."},
      {"abcdef", " ", 3, "abc"},
      {"abc", " ", 3, "abc"},
      {std::string("ab\0\0", 4), ".", 4, "ab.."},  // trailing NULs go like blanks
      {"ab", " ", 0, "ab"},
      {"ab  ", " ", -1, "ab  "},  // the text itself, untrimmed
      {"", "-", 4, "----"},
      {"  ", "-", 4, "----"},
      {"", "-", -2, ""},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(PADSTR::LeftJustify(c.text, c.fill, c.width), c.result)
        << "LeftJustify(\"" << c.text << "\", \"" << c.fill << "\", " << c.width << ")";
  }
}

}  // namespace
}  // namespace taxsuite
