/*
 * Checks that ZFILL fills a number with zeros on the left up to a width, or cuts it to its
 * rightmost characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/ZFILL.h"

namespace taxsuite {
namespace {

TEST(ZFILL, PadsWithZerosOrKeepsTheRightmostDigits) {
  struct Case {
    double number;
    int16_t width;
    std::string result;
  };
  // The decimal point counts as a character: 12.5 in width 5 gets one zero. Width 0 leaves
  // nothing.
  const Case kCases[] = {
      {123, 5, "00123"}, {2451, 2, "51"}, {7, 2, "07"},       {1995, 2, "95"}, {12, 2, "12"},
      {0, 3, "000"},     {5, 1, "5"},     {12.5, 5, "012.5"}, {12, 0, ""},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ZFILL::ZFILL(rt::ToCurrency(c.number), c.width), c.result)
        << "ZFILL(" << c.number << ", " << c.width << ")";
  }
}

}  // namespace
}  // namespace taxsuite
