/*
 * Checks a further credit made of an entered amount and a carried credit, or of an entered total
 * that replaces both. The chosen total in slot 790 is held to the room under the tax liability
 * limit, and slot 803 receives the result. A total of 0 skips the limit.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP73.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Amount;

class FurtherBusinessCredit : public test::IndividualReturnTest {
 protected:
  void Run() { ICOMP73::ComputeFurtherBusinessCredit(M()); }
};

TEST_F(FurtherBusinessCredit, EnteredAmountPlusCarriedCreditUnderTheLimit) {
  M().cb.FilingStatus = 1;
  SetC(1473, "400");
  A(1445) = Amount("100");
  SetCreditLimitInputs("30000", "28000");
  A(1376) = Amount("400");
  Run();
  // The total is 400 + 100 = 500, but the room is 28,400 - 28,000 = 400, so 100 of it is not
  // allowed.
  ExpectSlots({
      {788, "100"},
      {789, "500"},
      {790, "500"},
      {791, "30000"},
      {792, "1000"},
      {793, "500"},
      {794, "200"},
      {795, "300"},
      {796, "400"},
      {797, "2600"},
      {798, "27400"},
      {799, "28000"},
      {800, "28400"},
      {801, "600"},
      {802, "400"},
      {803, "400"},
  });
}

TEST_F(FurtherBusinessCredit, EnteredTotalReplacesTheAmountAndTheCarriedCredit) {
  SetC(1473, "400");
  A(1445) = Amount("100");
  SetC(1475, "300");
  A(52) = Amount("30000");
  Run();
  EXPECT_EQ(A(789), Amount("500"));
  EXPECT_EQ(A(790), Amount("300"));
  EXPECT_EQ(A(803), Amount("300"));

  // An entered total of 0 is no credit: the limit is not worked out.
  SetC(1475, "0");
  // An entered 0 differs from a blank field, which would let the 500 from slot 789 through. The
  // zeros also show that the first run's limit was cleared.
  Run();
  EXPECT_EQ(A(790), Amount("0"));
  EXPECT_EQ(A(798), Amount("0"));
  EXPECT_EQ(A(803), Amount("0"));
}

TEST_F(FurtherBusinessCredit, SeparateFilersThresholdIs12500WhateverTheirAnswers) {
  struct Case {
    int16_t status;
    const char* a157;
    const char* netRegularTax;
    const char* quarter;
  };
  // Status 3 alone sets the 12,500 threshold; A157 has no effect, so N and Y both give (13,000 -
  // 12,500) / 4 = 125. The other statuses listed use 25,000.
  const Case kCases[] = {
      {3, "", "12500", "0"}, {3, "", "12502", "1"}, {3, "N", "13000", "125"}, {3, "Y", "13000", "125"},
      {1, "", "13000", "0"}, {4, "", "25002", "1"}, {2, "", "25000", "0"},
  };
  for (const Case& c : kCases) {
    Fresh();
    M().cb.FilingStatus = c.status;
    SetA(157, c.a157);
    SetC(1473, "100000");
    A(52) = Amount(c.netRegularTax);
    Run();
    EXPECT_EQ(A(801), Amount(c.quarter))
        << "status " << c.status << ", net regular tax " << c.netRegularTax << ": got " << rt::Str(A(801));
  }
}

TEST_F(FurtherBusinessCredit, WithoutNetRegularTaxTheNetIncomeTaxLessTheTentativeMinimumTaxLimits) {
  SetC(1473, "5000");
  A(52) = Amount("1000");
  // 1,000 - 1,500 is held at 0 before the minimum tax is added, so the room is 3,000 - 1,200 =
  // 1,800; carrying the -500 along would leave 1,300.
  A(53) = Amount("1500");
  A(1345) = Amount("3000");
  A(1342) = Amount("1200");
  Run();
  EXPECT_EQ(A(798), Amount("0"));
  EXPECT_EQ(A(800), Amount("3000"));
  EXPECT_EQ(A(802), Amount("1800"));
  EXPECT_EQ(A(803), Amount("1800"));
}

}  // namespace
}  // namespace taxsuite
