#include <gtest/gtest.h>

#include <string>

#include "StageReturn.h"
#include "calc_business/CCOMP01.h"

namespace taxsuite {
namespace {

using test::Amount;

class ScheduleC1120 : public test::CorpReturnTest {};

TEST_F(ScheduleC1120, EachLineTakesItsPercentageRoundedHalfUp) {
  struct Case {
    int field;
    const char* dividends;
    const char* percent;  // class C field 9, for the debt-financed line
    int slot;
    const char* expected;
  };
  const Case kCases[] = {
      {43, "1001", "", 37, "701"},       // 70 %: 700.7
      {43, "10005", "", 37, "7004"},     // 7,003.5 is a half: up
      {43, "1000.70", "", 37, "700"},    // 700.49
      {44, "1001", "", 38, "801"},       // 80 %: 800.8
      {45, "1000", "25.5", 39, "255"},   // debt-financed at 25.5 %
      {45, "1000", "33.35", 39, "334"},  // 333.5: up
      {45, "1000", "", 39, "0"},         // no percentage entered
      {46, "1001", "", 40, "420"},       // 42 %: 420.42
      {47, "1001", "", 41, "480"},       // 48 %: 480.48
      {47, "1000.99", "", 41, "480"},    // 480.4752
      {48, "1001", "", 42, "701"},       // 70 %
      {49, "1002.50", "", 43, "802"},    // 80 %
      {50, "333.33", "", 44, "333.33"},  // 100 %: as entered
      {52, "12.34", "", 46, "12.34"},    // entered deductions as they stand
      {53, "-5", "", 47, "-5"},         {54, "7", "", 48, "7"},
  };
  for (const Case& c : kCases) {
    Fresh();
    SetD(c.field, c.dividends);
    SetC(9, c.percent);
    CCOMP01::ComputeScheduleC1120(M());
    EXPECT_EQ(A(c.slot), Amount(c.expected))
        << "field " << c.field << " = " << c.dividends << " (C9 " << c.percent << "): slot " << c.slot
        << " expected " << c.expected << ", got " << A(c.slot).ToDouble();
  }
}

TEST_F(ScheduleC1120, TotalDividendsAndTheClearedSlots) {
  for (int slot = 37; slot <= 53; ++slot) A(slot) = rt::Currency::FromInt(50);
  SetD(43, "100");
  SetD(45, "200");
  SetD(50, "300");
  SetD(51, "4000");  // the override of page 1: not a dividend
  SetD(52, "5000");  // an entered deduction, but also in the total
  SetD(56, "60");
  SetD(59, "7");
  SetD(60, "8000");  // page 1's further special deduction: not in the total
  CCOMP01::ComputeScheduleC1120(M());
  EXPECT_EQ(A(52), rt::Currency::FromInt(100 + 200 + 300 + 5000 + 60 + 7));
  EXPECT_EQ(A(37), rt::Currency::FromInt(70));
  EXPECT_EQ(A(38), rt::Currency::FromInt(0));
  EXPECT_EQ(A(44), rt::Currency::FromInt(300));
  EXPECT_EQ(A(45), rt::Currency::FromInt(0)) << "page 1's deduction total is cleared here";
  EXPECT_EQ(A(46), rt::Currency::FromInt(5000));
  EXPECT_EQ(A(49), rt::Currency::FromInt(50)) << "not this routine's";
  EXPECT_EQ(A(53), rt::Currency::FromInt(0));
}

}  // namespace
}  // namespace taxsuite
