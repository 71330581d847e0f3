/*
 * Checks a business credit built from rated lines and held to a tax liability limit. Each rated
 * line is rounded to whole dollars before the lines are added. The limit starts from the net
 * regular tax plus the minimum tax, and takes off the larger of the tentative minimum tax and a
 * quarter of the net regular tax above a threshold. Without a positive credit the limit is not
 * worked out.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP71.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Amount;

class Form3468 : public test::IndividualReturnTest {
 protected:
  void Run() { ICOMP71::ComputeForm3468(M()); }
};

TEST_F(Form3468, RatedLinesAndTheTaxLiabilityLimit) {
  M().cb.FilingStatus = 1;
  SetC(514, "10000");  // 1,000
  SetC(515, "1000");   // 200
  SetC(516, "1005");   // 100.50 -> 101
  SetC(517, "105");    // 13.65 -> 14
  SetC(518, "10");     // 2.50 -> 3
  SetC(521, "15");     // 1.50 -> 2
  SetC(522, "1000");   // 65
  SetC(520, "50");
  SetC(523, "25");
  A(4296) = Amount("5");
  SetCreditLimitInputs("40000", "30000");
  Run();
  // The rounded lines and direct amounts add to 1,465. Net income tax is 37,800 + 1,000 = 38,800;
  // the quarter is (37,800 - 25,000) / 4 = 3,200. The larger 30,000 comes off instead, which
  // leaves 8,800, so the credit is allowed whole.
  ExpectSlots({
      {710, "1000"},  {711, "200"},   {712, "101"},  {713, "14"},   {714, "3"},     {715, "0"},
      {716, "2"},     {717, "65"},    {1449, "30"},  {718, "1465"}, {719, "40000"}, {720, "1000"},
      {721, "500"},   {731, "300"},   {722, "200"},  {723, "0"},    {724, "2200"},  {725, "37800"},
      {726, "30000"}, {727, "38800"}, {728, "3200"}, {729, "8800"}, {730, "1465"},
  });

  // The tentative minimum tax leaves 38,800 - 38,000 = 800 of room.
  A(1342) = Amount("38000");
  Run();
  EXPECT_EQ(A(729), Amount("800"));
  EXPECT_EQ(A(730), Amount("800"));
}

struct ThresholdCase {
  const char* what;
  int16_t status;
  const char* a157;
  const char* netRegularTax;
  const char* quarter;  // slot 728
  const char* room;     // slot 729
};

// The threshold is halved to 12,500 only for status 3 with A157 answered Y. There 13,000 gives 500
// / 4 = 125. Half a dollar rounds up, so an excess of 2 already costs 1.
const ThresholdCase kThresholds[] = {
    {"at 25,000", 1, "", "25000", "0", "25000"},
    {"25,001: a quarter of 1 rounds to 0", 1, "", "25001", "0", "25001"},
    {"25,002: a quarter of 2 rounds to 1", 1, "", "25002", "1", "25001"},
    {"separate with A157 at 12,500", 3, "Y", "12500", "0", "12500"},
    {"separate with A157 at 12,502", 3, "Y", "12502", "1", "12501"},
    {"separate with A157 at 13,000", 3, "Y", "13000", "125", "12875"},
    {"separate without A157", 3, "N", "13000", "0", "13000"},
    {"joint with A157", 2, "Y", "13000", "0", "13000"},
};

TEST_F(Form3468, QuarterOfTheNetRegularTaxAboveTheThreshold) {
  for (const ThresholdCase& c : kThresholds) {
    Fresh();
    M().cb.FilingStatus = c.status;
    SetA(157, c.a157);
    // The credit is set far above the tax so that the room, not the credit, decides slot 730.
    SetC(520, "100000");
    A(52) = Amount(c.netRegularTax);
    Run();
    EXPECT_EQ(A(728), Amount(c.quarter)) << c.what << ": got " << rt::Str(A(728));
    EXPECT_EQ(A(729), Amount(c.room)) << c.what << ": got " << rt::Str(A(729));
    EXPECT_EQ(A(730), Amount(c.room)) << c.what;
  }
}

TEST_F(Form3468, NetRegularTaxAtTheThresholdLeavesTheTentativeMinimumTaxAlone) {
  SetC(520, "100000");
  A(52) = Amount("25000");
  A(1342) = Amount("5000");
  Run();
  EXPECT_EQ(A(728), Amount("0"));
  // The quarter is 0, so the tentative minimum tax is the larger deduction: 25,000 - 5,000 =
  // 20,000.
  EXPECT_EQ(A(729), Amount("20000"));
}

TEST_F(Form3468, NoCreditLeavesTheLimitSlotsClear) {
  // The slots are filled with 7 so that clearing is visible. The 7s left in 709 and 735 show that
  // it does not spill past its range, and the negative credit of -10 stays in 718 but counts as no
  // credit.
  for (int slot = 709; slot <= 735; ++slot) A(slot) = Amount("7");
  A(52) = Amount("40000");
  SetC(520, "-10");
  Run();
  EXPECT_EQ(A(718), Amount("-10"));
  for (int slot = 719; slot <= 734; ++slot) EXPECT_EQ(A(slot), Amount("0")) << "slot " << slot;
  EXPECT_EQ(A(709), Amount("7"));
  EXPECT_EQ(A(735), Amount("7"));
}

}  // namespace
}  // namespace taxsuite
