#include <gtest/gtest.h>

#include <string>

#include "shared/INDASH.h"

namespace taxsuite {
namespace {

TEST(INDASH, SeparatorsByKind) {
  struct Case {
    std::string digits, kind, result;
  };
  const Case kCases[] = {
      {"123456789", "S", "123-45-6789"},
      {"123456789", "E", "12-3456789"},
      {"123456789", "Z", "12345-6789"},
      {"12345", "Z", "12345"},
      {"123456", "Z", "12345-6"},
      {"1234567890", "P", "(123)456-7890"},
      {"1234567", "P", "(123)456-7"},
      {"12345678901", "P", "12345678901"},  // too long for a telephone number
      {"123195", "D", "12/31/95"},
      {"123456789", "s", "123-45-6789"},  // the kind in either case
      {"123195", "d", "12/31/95"},
      {"071021234", "z", "07102-1234"},
      {"1234567890", "p", "(123)456-7890"},
      {"123456789", "e", "12-3456789"},
      {"  123456789  ", "S", "123-45-6789"},
      {"12", "S", "12--"},  // parts beyond the end are empty
      {"123456789", "X", "123456789"},
      {"123456789  ", "", "123456789"},
      // Left as they are, but for trailing blanks and NULs:
      {"12-3456789 ", "E", "12-3456789"},
      {"(201)555-1234", "P", "(201)555-1234"},
      {"12/31/95", "D", "12/31/95"},
      {"AB123  ", "S", "AB123"},
      {"  12-34  ", "E", "  12-34"},
      {"", "S", ""},
      {"     ", "Z", ""},
      {std::string(9, '\0'), "Z", ""},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(INDASH::INDASH(c.digits, c.kind), c.result)
        << "INDASH(\"" << c.digits << "\", \"" << c.kind << "\")";
  }
}

}  // namespace
}  // namespace taxsuite
