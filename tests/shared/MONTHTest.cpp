/*
 * Checks month names and their three-letter forms from one table, in which numbers outside 1 to 12
 * must give empty text, not an error, from both functions.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/MONTH.h"

namespace taxsuite {
namespace {

TEST(MONTH, NamesAndAbbreviations) {
  struct Case {
    int16_t month;
    std::string name, abbrev;
  };
  const Case kCases[] = {
      {1, "January", "Jan"}, {5, "May", "May"}, {9, "September", "Sep"}, {12, "December", "Dec"}, {0, "", ""},
      {13, "", ""},          {-1, "", ""},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(MONTH::MonthName(c.month), c.name) << "MonthName(" << c.month << ")";
    EXPECT_EQ(MONTH::MonthAbbrev(c.month), c.abbrev) << "MonthAbbrev(" << c.month << ")";
  }
}

}  // namespace
}  // namespace taxsuite
