/*
 * Fixes the arithmetic of the currency type, a 64-bit count of ten-thousandths, and the rounding
 * rules around it. Conversion to currency or to an integer rounds halves to even, RoundHalfUp
 * moves halves upward, and Int goes down to the next whole number. Results out of range and
 * division by zero must raise numbered run-time errors instead of wrapping.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "runtime/Currency.h"
#include "runtime/Errors.h"

namespace taxsuite::rt {
namespace {

Currency C(double x) {
  return ToCurrency(x);
}

TEST(Currency, SinglePrecisionRateGivesTheSystemsFigures) {
  // The rate is single precision, widened: 0.26f is slightly below 0.26.
  const double rate = double(0.26f);
  // With an exact 0.26 this would be 1371.5 and round to 1372. The widened rate gives about
  // 1371.49995, stored as 1371.4999, which rounds down.
  Currency a = ToCurrency(Currency::FromInt(5275).ToDouble() * rate);
  EXPECT_EQ(a.Raw(), 13714999);  // 1371.4999
  EXPECT_EQ(RoundHalfUp(a), Currency::FromInt(1371));
  // The same rate falls short by slightly less here: 13584999.502 ten-thousandths round to
  // 13585000, so the amount is 1358.5 again and goes up to 1359.
  Currency b = ToCurrency(Currency::FromInt(5225).ToDouble() * rate);
  EXPECT_EQ(RoundHalfUp(b), Currency::FromInt(1359));
}

TEST(Currency, ConversionsFollowTheirRules) {
  // Halves separate the three rules: -2.5 becomes -2 to even, -3 as the whole number below, and -2
  // rounded half up.
  struct Case {
    double in;
    int16_t asInt16;
    double intPart;
    double rounded;
  };
  const Case kCases[] = {
      {2.5, 2, 2, 3},    {3.5, 4, 3, 4}, {-2.5, -2, -3, -2}, {-332.8, -333, -333, -333},
      {1.4999, 1, 1, 1}, {0.5, 0, 0, 1}, {-0.5, 0, -1, 0},   {32767.4, 32767, 32767, 32767},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ToInt16(c.in), c.asInt16) << "ToInt16(" << c.in << ")";
    EXPECT_EQ(Int(c.in), c.intPart) << "Int(" << c.in << ")";
    EXPECT_EQ(RoundHalfUp(c.in), c.rounded) << "RoundHalfUp(" << c.in << ")";
  }
  EXPECT_EQ(Int(C(-332.8)), Currency::FromInt(-333));
  EXPECT_EQ(Int(C(332.8)), Currency::FromInt(332));
  EXPECT_EQ(RoundHalfUp(C(-0.5)), Currency());
  EXPECT_EQ(ToInt16(C(2.5)), 2);
  EXPECT_EQ(ToInt32(C(-3.5)), -4);
  // 1.03125 and 1.09375 are exact doubles, so these are true halves of a ten-thousandth: to even.
  EXPECT_EQ(C(1.03125).Raw(), 10312);
  EXPECT_EQ(C(1.09375).Raw(), 10938);
  EXPECT_EQ(C(-1.03125).Raw(), -10312);
  EXPECT_EQ(C(0.00014999).Raw(), 1);
  EXPECT_EQ(C(-0.00016).Raw(), -2);
}

TEST(Currency, ExactArithmetic) {
  // Holds exactly, which it would not for the same sum in doubles.
  EXPECT_EQ(C(0.1) + C(0.2), C(0.3));
  EXPECT_EQ((C(1500.25) - C(0.25)).Raw(), 15000000);
  EXPECT_EQ((C(1.5) * C(2.5)).Raw(), 37500);
  EXPECT_EQ((C(0.0001) * C(0.5)).Raw(), 0);  // 0.00005 to even
  EXPECT_EQ((C(0.0003) * C(0.5)).Raw(), 2);  // 0.00015 to even
  EXPECT_EQ((C(-0.0003) * C(0.5)).Raw(), -2);
  EXPECT_EQ(C(12.5) * 3, C(37.5));
  EXPECT_EQ(Abs(C(-4)), C(4));
  EXPECT_LT(C(-1), C(0));
}

TEST(Currency, OverflowIsErrorSix) {
  const Currency big = Currency::FromRaw(std::numeric_limits<int64_t>::max());
  // Reaching ADD_FAILURE means that the operation returned a value instead of raising the error.
  auto expectOverflow = [](auto f) {
    try {
      f();
      ADD_FAILURE() << "no overflow";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kErrOverflow);
    }
  };
  expectOverflow([&] { (void)(big + C(0.0001)); });
  expectOverflow([&] { (void)(-big - C(1)); });
  expectOverflow([&] { (void)(big * C(2)); });
  expectOverflow([&] { (void)(big * int64_t{2}); });
  // Fits as a plain integer, but the scaling by 10000 takes it past 64 bits.
  expectOverflow([] { (void)Currency::FromInt(std::numeric_limits<int64_t>::max() / 1000); });
  expectOverflow([] { (void)ToCurrency(1e300); });
  // Rounds to 32768 and so overflows, while 32767.4 in the table above still fits.
  expectOverflow([] { (void)ToInt16(32767.5); });
  expectOverflow([] { (void)ToInt32(3e9); });
  expectOverflow([] { (void)ToInt16(C(40000)); });
}

TEST(Currency, DivisionByZeroIsErrorEleven) {
  EXPECT_DOUBLE_EQ(Divide(C(1), C(4)), 0.25);
  try {
    (void)Divide(C(1), Currency());
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrDivisionByZero);
  }
}

TEST(Errors, TextTableEnds) {
  EXPECT_EQ(ErrorText(6), "Overflow");
  EXPECT_EQ(ErrorText(53), "File not found");
  EXPECT_EQ(ErrorText(69), "Communication buffer overflow");
  EXPECT_EQ(ErrorText(76), "Path not found");
  EXPECT_EQ(ErrorText(77), "Deadlock");
  // 33 is a gap inside the table; 78 and 0 lie beyond its ends.
  EXPECT_EQ(ErrorText(33), "Unprintable Error");
  EXPECT_EQ(ErrorText(78), "Unprintable Error");
  EXPECT_EQ(ErrorText(0), "Unprintable Error");
  EXPECT_STREQ(RuntimeError(53, "SAMPLE.P02").what(), "File not found (SAMPLE.P02)");
}

}  // namespace
}  // namespace taxsuite::rt
