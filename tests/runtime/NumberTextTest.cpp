/*
 * Checks the conversion of numbers to text by Str and of text to numbers by Val. Str puts a blank
 * where a minus sign would stand and drops the zero before a decimal point. Val skips blanks,
 * reads the longest number at the start and ignores the rest, so text without a number gives 0 and
 * no error. Values outside what a double can hold raise overflow, and the last test joins both
 * directions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "TestSupport.h"
#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace taxsuite::rt {
namespace {

using test::ErrorNumberOf;

TEST(Str, DoublesShowTheRunTimesText) {
  struct Case {
    double in;
    const char* want;
  };
  // Plain digits serve up to fifteen significant places: 123456789012345 is written out, while
  // 1e15 would need sixteen and switches to an exponent of at least two digits. Negative zero
  // shows no sign.
  const Case kCases[] = {
      {150, " 150"},
      {-42.5, "-42.5"},
      {0.5, " .5"},
      {-0.5, "-.5"},
      {0, " 0"},
      {-0.0, " 0"},
      {100, " 100"},
      {0.1 + 0.2, " .3"},  // 15 significant digits hide the binary tail
      {2.0 / 3.0, " .666666666666667"},
      {1371.4999, " 1371.4999"},
      {123456789012345.0, " 123456789012345"},
      {1e15, " 1E+15"},
      {-1.5e-5, "-1.5E-05"},
      {1e300, " 1E+300"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Str(c.in), c.want) << "Str(" << c.in << ")";
  EXPECT_EQ(ErrorNumberOf([] { (void)Str(std::nan("")); }), kErrOverflow);
}

TEST(Str, CurrencyShowsItsExactDecimals) {
  struct Case {
    int64_t raw;
    const char* want;
  };
  // Raw values count ten-thousandths and trailing zeros are dropped, so 12345600 gives 1234.56.
  // The smallest raw value is a case of its own, because its magnitude doesn't fit in int64_t.
  const Case kCases[] = {
      {15000000, " 1500"},
      {13714999, " 1371.4999"},
      {-425000, "-42.5"},
      {5000, " .5"},
      {-1, "-.0001"},
      {0, " 0"},
      {12345600, " 1234.56"},
      {std::numeric_limits<int64_t>::min(), "-922337203685477.5808"},
      {std::numeric_limits<int64_t>::max(), " 922337203685477.5807"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Str(Currency::FromRaw(c.raw)), c.want) << "raw " << c.raw;
}

TEST(Str, IntegersArePlainWithTheSignPosition) {
  EXPECT_EQ(Str(int16_t{0}), " 0");
  EXPECT_EQ(Str(int16_t{-32768}), "-32768");
  EXPECT_EQ(Str(int32_t{150}), " 150");
  EXPECT_EQ(Str(int64_t{-7}), "-7");
  EXPECT_EQ(Str(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

TEST(Val, ReadsAsTheRunTimeDoes) {
  struct Case {
    std::string in;
    double want;
  };
  // Blanks and tabs are skipped even between digits, so "12 34" is 1234, while a comma, a second
  // point or a NUL ends the number. D works like E, and an exponent mark without digits is
  // ignored. Numbers too small for a double become 0 and raise nothing.
  const Case kCases[] = {
      {"1,500", 1},
      {"  12 34", 1234},
      {"1E3", 1000},
      {"1D2", 100},
      {"1e-2", 0.01},
      {"2.5E+ 2", 250},
      {"1E", 1},
      {"1E000000000005", 100000},  // leading zeros of an exponent are no digits to cap
      {"", 0},
      {"   ", 0},
      {"-", 0},
      {".", 0},
      {".5", 0.5},
      {"-.5", -0.5},
      {"+7", 7},
      {"- 7", -7},
      {"\t-\t4 2.5x", -42.5},
      {"1500.75", 1500.75},
      {"1.2.3", 1.2},
      {"12abc", 12},
      {"5-", 5},
      {"--5", 0},
      {"$5", 0},
      {"abc", 0},
      {std::string("\0\0\0", 3), 0},
      {std::string("42\0\0", 4), 42},
      {"1E-400", 0},
      {"." + std::string(400, '0') + "1", 0},
  };
  for (const Case& c : kCases) EXPECT_EQ(Val(c.in), c.want) << "Val(\"" << c.in << "\")";
}

TEST(Val, ANumberPastTheDoubleRangeIsOverflow) {
  EXPECT_EQ(ErrorNumberOf([] { (void)Val("1E400"); }), kErrOverflow);
  EXPECT_EQ(ErrorNumberOf([] { (void)Val("-1" + std::string(400, '0')); }), kErrOverflow);
  // The decimal places and the exponent count together: 0.001E312 is 1E309 and too large, whereas
  // 0.001E308 below is only 1E305.
  EXPECT_EQ(ErrorNumberOf([] { (void)Val("0.001E312"); }), kErrOverflow);
  EXPECT_EQ(Val("0.001E308"), 1e305);
}

TEST(NumberText, StrAndValRoundTrip) {
  // The comparison is exact, so the list holds only values that fifteen digits can restore. The
  // sum 0.1 + 0.2 would fail, as its text .3 reads back as a different double.
  for (double x : {0.0, 150.0, -42.5, 0.5, 1371.4999, 1e15, -1.5e-5, 123456789012345.0}) {
    EXPECT_EQ(Val(Str(x)), x) << "Str " << Str(x);
  }
}

}  // namespace
}  // namespace taxsuite::rt
