/*
 * Checks the worksheet that taxes a capital gain at 28 percent, apart from the remaining income,
 * and sets the lower of that tax and the regular tax. Each test enters taxable income and gains,
 * runs the computation and compares the worksheet slots, the tax in slot 86 and the method, kept
 * both in TaxMethod and in slot 452. The fixture fills these three results with marker values
 * beforehand, so a run that does not apply can be told from one that stored a result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP61.h"

namespace taxsuite {
namespace {

using test::Dollars;
using test::Show;

struct CapitalGain : test::TaxReturn {
  // 77 and 9 are markers that no expected result in these tests equals; finding them after a run
  // means that the computation left the tax and method alone.
  void SetUp() override {
    test::TaxReturn::SetUp();
    Status(1);
    A(86) = Dollars(77);
    A(452) = Dollars(9);
    m->cb.TaxMethod = 9;
  }
  // Both amounts must be positive for a gain to count, and the smaller one may be zero or negative
  // to test just that.
  void Gains(int shortAndLong, int net) {
    A(265) = Dollars(shortAndLong);
    A(270) = Dollars(net);
  }
  void Run() { ICOMP61::ComputeCapitalGainTax(*m); }
  // Worksheet lines 1 to 13 by slot.
  void ExpectLines(const std::vector<std::pair<int, int>>& lines, const char* what) {
    for (auto [slot, amount] : lines) {
      EXPECT_EQ(A(slot), Dollars(amount)) << what << ", slot " << slot << ": got" << Show(A(slot));
    }
  }
};

// Slot 276 takes the larger of the income without the gain, 70,000, and the floor of the 28
// percent bracket, 23,350; the rest is taxed at 28 percent. 16,976 + 8,400 = 25,376 is below the
// regular 26,268, so the worksheet is used and the method is 6.
TEST_F(CapitalGain, GainTaxedAtTwentyEightPercent) {
  A(43) = Dollars(100000);
  Gains(30000, 30000);
  Run();
  // tax on 70,000: 12,798.50 + 31 % of 13,475 (row midpoint 70,025); tax on 100,000: 26,268
  ExpectLines({{272, 100000},
               {273, 30000},
               {461, 0},
               {462, 30000},
               {274, 70000},
               {275, 23350},
               {276, 70000},
               {277, 30000},
               {278, 16976},
               {279, 8400},
               {280, 25376},
               {463, 26268},
               {464, 25376},
               {86, 25376}},
              "single 100,000");
  EXPECT_EQ(m->cb.TaxMethod, 6);
  EXPECT_EQ(A(452), Dollars(6));
}

// On a tie the regular method stays: both ways give 12,806 and the method is 1, not 6.
TEST_F(CapitalGain, JustAboveTheFloorTheWorksheetSavesNothing) {
  A(43) = Dollars(56551);
  Gains(10000, 10000);
  Run();
  // 10,006 on 46,551 + 2,800 = the 12,806 of the table row 56,550-56,600
  ExpectLines(
      {{274, 46551}, {276, 46551}, {277, 10000}, {278, 10006}, {279, 2800}, {280, 12806}, {463, 12806}},
      "single 56,551");
  EXPECT_EQ(A(86), Dollars(12806));
  EXPECT_EQ(m->cb.TaxMethod, 1);
  EXPECT_EQ(A(452), Dollars(1));
}

struct FloorCase {
  int16_t status;
  int floor31;
  int floor28;
};

// floor31 is the income that must be exceeded, floor28 the amount expected in slot 275. Status 0
// has the same floors as status 4.
const FloorCase kFloors[] = {
    {1, 56550, 23350}, {2, 94250, 39000}, {5, 94250, 39000},
    {3, 47125, 19500}, {4, 80750, 31250}, {0, 80750, 31250},
};

// Income exactly at the floor does not start the worksheet; one dollar more does.
TEST_F(CapitalGain, AppliesOnlyAboveTheThirtyOnePercentFloor) {
  for (const FloorCase& c : kFloors) {
    SetUp();
    Status(c.status);
    Gains(5000, 5000);
    A(43) = Dollars(c.floor31);
    Run();
    EXPECT_EQ(A(272), Dollars(0)) << "status " << c.status << " at " << c.floor31;
    EXPECT_EQ(A(86), Dollars(77)) << "status " << c.status << ": slot 86 is left alone";
    EXPECT_EQ(A(452), Dollars(9)) << "status " << c.status << ": slot 452 is left alone";
    EXPECT_EQ(m->cb.TaxMethod, 9);

    A(43) = Dollars(c.floor31 + 1);
    Run();
    EXPECT_EQ(A(272), Dollars(c.floor31 + 1)) << "status " << c.status << " just above";
    EXPECT_EQ(A(275), Dollars(c.floor28)) << "status " << c.status;
    EXPECT_EQ(A(86), A(464)) << "status " << c.status;
  }
}

TEST_F(CapitalGain, BothGainsMustBePositive) {
  A(43) = Dollars(100000);
  Gains(30000, 0);
  Run();
  EXPECT_EQ(A(464), Dollars(0));
  EXPECT_EQ(A(86), Dollars(77));
}

// A580 runs the worksheet even though 30,000 is below the floor of 56,550. The loss of 500 makes
// the gain in slot 273 zero despite the net of 1,000, so both taxes are computed on the same
// 30,000.
TEST_F(CapitalGain, ForcedWorksheetWithALossGivesTheRegularTax) {
  SetA(580, "Y");
  A(43) = Dollars(30000);
  Gains(-500, 1000);
  Run();
  ExpectLines(
      {{273, 0}, {462, 0}, {274, 30000}, {276, 30000}, {277, 0}, {278, 5372}, {280, 5372}, {463, 5372}},
      "forced, loss");
  EXPECT_EQ(A(86), Dollars(5372));
  EXPECT_EQ(m->cb.TaxMethod, 1);
}

TEST_F(CapitalGain, ForcedWorksheetBelowTheTwentyEightPercentFloorKeepsTheTax) {
  // 28 % of (10,000 - 23,350) would take 3,738 off the tax on the floor and leave no tax at all
  SetA(580, "Y");
  // Slot 276 is raised to the floor of 23,350, and slot 277 stops at 0 instead of becoming
  // -13,350. The worksheet then gives 3,510, and the regular tax of 1,504 is the smaller.
  A(43) = Dollars(10000);
  Run();
  ExpectLines({{276, 23350}, {277, 0}, {278, 3510}, {279, 0}, {280, 3510}, {463, 1504}, {464, 1504}},
              "forced, 10,000");
  EXPECT_EQ(A(86), Dollars(1504));
}

// C1548 reduces the gain but not below zero: 30,000 - 40,000 gives 0 in slot 462. With no gain
// left both taxes are 26,268, and the regular one is kept, here with method 2.
TEST_F(CapitalGain, AmountTakenOutOfTheGain) {
  A(43) = Dollars(100000);
  Gains(30000, 30000);
  SetC(1548, "40000");
  Run();
  ExpectLines({{461, 40000}, {462, 0}, {276, 100000}, {277, 0}, {280, 26268}, {464, 26268}}, "C1548 40,000");
  EXPECT_EQ(m->cb.TaxMethod, 2);

  // 30,000 - 10,000 leaves a gain of 20,000, and the resulting 25,676 is again below the regular
  // 26,268.
  SetC(1548, "10000");
  Run();
  // 20,076 on 80,000 + 28 % of 20,000
  ExpectLines({{462, 20000}, {276, 80000}, {278, 20076}, {279, 5600}, {464, 25676}}, "C1548 10,000");
}

// With A609 set, income comes from slot 402 and the rates from the code in slot 1149. The 10 in
// slot 43 would not reach the worksheet, so the result shows which income was read.
TEST_F(CapitalGain, AlternativeStatusComputation) {
  SetA(609, "Y");
  A(43) = Dollars(10);
  A(1149) = Dollars(6);
  A(402) = Dollars(150000);
  Gains(20000, 20000);
  Run();
  // joint rates: 32,403 on 130,000 + 5,600 against 38,923 on 150,000
  ExpectLines({{272, 150000}, {275, 39000}, {278, 32403}, {279, 5600}, {463, 38923}, {464, 38003}}, "code 6");
  EXPECT_EQ(m->cb.TaxMethod, 6);

  struct Case {
    int code;
    int floor31;
    int floor28;
  };
  // Codes 1 and 2 use the floors of status 1, code 4 those of status 3 and code 6 those of status
  // 2.
  const Case kCodes[] = {{1, 56550, 23350}, {2, 56550, 23350}, {4, 47125, 19500}, {6, 94250, 39000}};
  for (const Case& c : kCodes) {
    A(1149) = Dollars(c.code);
    A(402) = Dollars(c.floor31);
    // The -1 shows that a run at the floor really writes 0 to slot 272 rather than leaving it as
    // it was.
    A(272) = Dollars(-1);
    Run();
    EXPECT_EQ(A(272), Dollars(0)) << "code " << c.code << " at its floor";
    A(402) = Dollars(c.floor31 + 1);
    Run();
    EXPECT_EQ(A(275), Dollars(c.floor28)) << "code " << c.code << " just above its floor";
  }
}

}  // namespace
}  // namespace taxsuite
