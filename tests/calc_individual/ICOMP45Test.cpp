#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP45.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Dollars;

// The two runs of stage 5 with what happens between them: line 20b taken out of total income.
void RunBothCalls(test::IndividualReturn& r) {
  // Must start at 0, as the count tells the two runs apart: it is 1 after the first and 0 again
  // after the second.
  int16_t counter = 0;
  ICOMP45::ComputeTaxableSocialSecurity(r.M(), counter);
  EXPECT_EQ(counter, 1);
  r.A(22) -= r.A(20);
  ICOMP45::ComputeTaxableSocialSecurity(r.M(), counter);
  EXPECT_EQ(counter, 0) << "the second run sets the count back";
}

TEST(ICOMP45, BaseAndSecondAmountsByFilingStatus) {
  struct Case {
    const char* what;
    int16_t filingStatus;
    bool livedWithSpouse;  // field A158
    int benefits;
    int totalIncome;
    int taxable;
  };
  // The figure compared is half of the benefits plus total income. Single with 29,001: 5,000 +
  // 29,001 = 34,001, which is 9,001 over 25,000. Half of the first 9,000 is 4,500, 85 percent of
  // the last 1 is 0.85, and 4,500.85 rounds to 4,501. With no base the whole 6,000 counts at 85
  // percent, 5,100, and the ceiling is 85 percent of the benefits, 8,500.
  const Case kCases[] = {
      {"single at the 25,000 base", 1, false, 10000, 20000, 0},
      {"single a dollar over the base", 1, false, 10000, 20001, 1},
      {"single at the 9,000 second amount", 1, false, 10000, 29000, 4500},
      {"single a dollar over the second amount", 1, false, 10000, 29001, 4501},
      {"head of household as single", 4, false, 10000, 30000, 5350},
      {"qualifying widow(er) as single", 5, false, 10000, 20000, 0},
      {"joint at the 32,000 base", 2, false, 14000, 25000, 0},
      {"joint a dollar over the base", 2, false, 14000, 25001, 1},
      {"joint at the 12,000 second amount", 2, false, 14000, 37000, 6000},
      {"joint a dollar over the second amount", 2, false, 14000, 37001, 6001},
      {"separate, living apart: the single amounts", 3, false, 10000, 20000, 0},
      {"separate, living apart, over the second amount", 3, false, 10000, 29001, 4501},
      {"separate, lived with the spouse: no base", 3, true, 10000, 1000, 5100},
      {"separate, lived with the spouse: at most 85 percent", 3, true, 10000, 100000, 8500},
      {"A158 counts for a separate filer only", 1, true, 10000, 20000, 0},
  };
  for (const Case& c : kCases) {
    test::IndividualReturn r;
    r.M().cb.FilingStatus = c.filingStatus;
    if (c.livedWithSpouse) r.SetA(158, "Y");
    r.A(19) = Dollars(c.benefits);
    r.A(22) = Dollars(c.totalIncome);
    // The same as total income, which stands for a return without adjustments; both must then rise
    // by the same taxable amount.
    r.A(31) = Dollars(c.totalIncome);
    RunBothCalls(r);
    EXPECT_EQ(r.A(34), Dollars(c.taxable)) << c.what << ": got " << rt::Str(r.A(34));
    EXPECT_EQ(r.A(20), Dollars(c.taxable)) << c.what << ": got " << rt::Str(r.A(20));
    EXPECT_EQ(r.A(22), Dollars(c.totalIncome + c.taxable)) << c.what << ": got " << rt::Str(r.A(22));
    EXPECT_EQ(r.A(31), Dollars(c.totalIncome + c.taxable)) << c.what << ": got " << rt::Str(r.A(31));
  }
}

// A single filer with 10,000 of benefits: the IRA deduction of 2,000 comes between the two runs.
TEST(ICOMP45, BothRunsWithTheIraDeductionBetweenThem) {
  test::IndividualReturn r;
  r.M().cb.FilingStatus = 1;
  r.A(19) = Dollars(10000);
  r.A(22) = Dollars(30000);
  r.A(25) = Dollars(300);
  r.A(28) = Dollars(200);
  // The sum of A25 and A28. A31 is 30,000 less this 500, so the starting figures agree with each
  // other.
  r.A(30) = Dollars(500);
  r.A(31) = Dollars(29500);
  r.A(3) = Dollars(25000);
  r.A(7) = Dollars(500);
  r.A(676) = Dollars(24000);
  r.A(1150) = Dollars(1000);
  r.A(1153) = Dollars(100);
  int16_t counter = 0;

  ICOMP45::ComputeTaxableSocialSecurity(r.M(), counter);
  // 5,000 + 30,000 - 500 = 34,500; 9,500 over the base; 500 over the second amount.
  EXPECT_EQ(r.A(753), Dollars(9500));
  EXPECT_EQ(r.A(3587), Dollars(500));
  // Half of the 9,000 up to the second amount. The 500 above it counts at 85 percent, 425, and
  // 4,500 + 425 = 4,925 is below the ceiling of 8,500.
  EXPECT_EQ(r.A(3590), Dollars(4500));
  EXPECT_EQ(r.A(3591), Dollars(425));
  EXPECT_EQ(r.A(34), Dollars(4925));
  EXPECT_EQ(r.A(20), rt::Currency{}) << "line 20b waits for the second run";
  EXPECT_EQ(r.A(22), Dollars(34925));
  EXPECT_EQ(r.A(31), Dollars(34425));
  // The worksheet before the IRA deduction.
  const int kBefore[][2] = {{3832, 29500}, {3833, 5000}, {3834, 34500}, {3835, 25000}, {3836, 9500},
                            {3837, 4750},  {3838, 4925}, {2646, 4500},  {2647, 4500},  {2648, 34000},
                            {2649, 500},   {2650, 425},  {2651, 4925},  {2652, 8500}};
  // The first run's worksheet must be complete at this point, since the second run is not to touch
  // these slots.
  for (const auto& [slot, value] : kBefore) {
    EXPECT_EQ(r.A(slot), Dollars(value)) << "first run, slot " << slot << ": got " << rt::Str(r.A(slot));
  }

  // The IRA deduction: into the adjustments and out of adjusted gross income; then the stage's step.
  r.A(23) = Dollars(2000);
  r.A(30) += Dollars(2000);
  r.A(31) -= Dollars(2000);
  // A20 is still 0 here, so the 4,925 of the first run stays in A22. The second run exchanges it
  // for the new amount: 34,925 - 4,925 + 3,750 = 33,750.
  r.A(22) -= r.A(20);

  ICOMP45::ComputeTaxableSocialSecurity(r.M(), counter);
  EXPECT_EQ(counter, 0);
  // 5,000 + 30,000 - 2,500 = 32,500; 7,500 over the base, under the second amount: half is 3,750.
  EXPECT_EQ(r.A(34), Dollars(3750));
  EXPECT_EQ(r.A(20), Dollars(3750));
  EXPECT_EQ(r.A(22), Dollars(33750));
  EXPECT_EQ(r.A(31), Dollars(31250));
  EXPECT_EQ(r.A(1152), Dollars(29500)) << "33,750 - 3,750 - 500 - 25,000 + 24,000 + 1,000";
  EXPECT_EQ(r.A(1154), Dollars(2100)) << "2,500 - 0 - 300 - 200 + 100";
  // 29,500 - 2,100, the difference of the two slots checked just before.
  EXPECT_EQ(r.A(1155), Dollars(27400));
  EXPECT_EQ(r.P(144), Dollars(1875)) << "no benefits entered for either: half each";
  EXPECT_EQ(r.P(145), Dollars(1875));
  // The earlier worksheet is a record of the figures before the deduction and must still read the
  // same.
  for (const auto& [slot, value] : kBefore) {
    EXPECT_EQ(r.A(slot), Dollars(value))
        << "second run keeps slot " << slot << ": got " << rt::Str(r.A(slot));
  }
  // The worksheet with the IRA deduction.
  const int kWith[][2] = {{3843, 2000}, {3844, 32500}, {2653, 25000}, {2654, 7500},
                          {2655, 3750}, {2656, 4500},  {2657, 3750},  {2658, 34000},
                          {2659, 0},    {2660, 0},     {2661, 3750},  {2662, 8500}};
  // Under the second amount, half of the 7,500 excess is 3,750, less than the 4,500 ceiling for
  // that step, and the 85 percent part is 0.
  for (const auto& [slot, value] : kWith) {
    EXPECT_EQ(r.A(slot), Dollars(value)) << "second run, slot " << slot << ": got " << rt::Str(r.A(slot));
  }
}

// Such a filer has no base amount, so the worksheet compares the income with itself: the excess is
// 0, nothing is taxed at one half, and the full 6,000 goes on to the 85 percent step for 5,100.
TEST(ICOMP45, SideWorksheetsOfASeparateFilerWhoLivedWithTheSpouse) {
  test::IndividualReturn r;
  r.M().cb.FilingStatus = 3;
  r.SetA(158, "Y");
  r.A(19) = Dollars(10000);
  r.A(22) = Dollars(1000);
  r.A(31) = Dollars(1000);
  int16_t counter = 0;
  ICOMP45::ComputeTaxableSocialSecurity(r.M(), counter);
  EXPECT_EQ(r.A(752), rt::Currency{});
  EXPECT_EQ(r.A(3834), Dollars(6000)) << "1,000 + 5,000";
  EXPECT_EQ(r.A(3835), Dollars(6000)) << "compared with itself";
  EXPECT_EQ(r.A(3836), rt::Currency{});
  EXPECT_EQ(r.A(2647), rt::Currency{});
  EXPECT_EQ(r.A(2649), Dollars(6000)) << "no second base";
  EXPECT_EQ(r.A(2651), Dollars(5100));
  // Only A24 is set, not A30 or A31, so the side worksheet must take the deduction from this slot:
  // 6,000 - 1,000 = 5,000.
  r.A(24) = Dollars(1000);
  r.A(22) -= r.A(20);
  ICOMP45::ComputeTaxableSocialSecurity(r.M(), counter);
  EXPECT_EQ(r.A(3844), Dollars(5000));
  EXPECT_EQ(r.A(2653), Dollars(5000));
  EXPECT_EQ(r.A(2654), rt::Currency{});
  EXPECT_EQ(r.A(2661), Dollars(4250)) << "85 percent of 5,000";
}

// Income is 5,000 + 20,500 + 1,000 of interest - 500 from C129 = 26,000, which is 1,000 over the
// base and makes 500 taxable. With benefits code 3 the interest drops out, the sum is exactly
// 25,000 and nothing is taxable; A4 and A5 are then recorded together as 3,000.
TEST(ICOMP45, TaxExemptInterestAndTheOtherAdditions) {
  struct Case {
    const char* what;
    int16_t benefitsCode;
    int taxable;
    int recorded;  // A2631
  };
  // 10,000 of benefits, single; total income 20,000 + C1792 300 + A697 200; A5 1,000; C129 500.
  const Case kCases[] = {
      {"tax-exempt interest counted", 0, 500, 0},
      {"benefits code 3: interest recorded, not counted", 3, 0, 3000},
  };
  for (const Case& c : kCases) {
    test::IndividualReturn r;
    r.M().cb.FilingStatus = 1;
    r.M().cb.BenefitsCode = c.benefitsCode;
    r.A(19) = Dollars(10000);
    r.A(22) = Dollars(20000);
    r.A(31) = Dollars(20000);
    r.SetC(1792, "300");
    r.A(697) = Dollars(200);
    r.A(4) = Dollars(2000);
    r.A(5) = Dollars(1000);
    r.SetC(129, "500");
    RunBothCalls(r);
    EXPECT_EQ(r.A(748), Dollars(20500)) << c.what;
    EXPECT_EQ(r.A(3586), Dollars(c.benefitsCode == 3 ? 0 : 1000)) << c.what;
    EXPECT_EQ(r.A(750), Dollars(500)) << c.what;
    EXPECT_EQ(r.A(20), Dollars(c.taxable)) << c.what << ": got " << rt::Str(r.A(20));
    EXPECT_EQ(r.A(2631), Dollars(c.recorded)) << c.what << ": got " << rt::Str(r.A(2631));
  }
}

TEST(ICOMP45, EnteredTaxableAmountReplacesTheComputedOneOnTheSecondRun) {
  struct Case {
    const char* entered;
    int lineTwentyB;
  };
  const Case kCases[] = {{"3000", 3000}, {"0", 0}, {"", 5350}};
  for (const Case& c : kCases) {
    test::IndividualReturn r;
    r.M().cb.FilingStatus = 1;
    r.A(19) = Dollars(10000);
    r.A(22) = Dollars(30000);
    r.A(31) = Dollars(30000);
    r.SetC(108, c.entered);
    RunBothCalls(r);
    EXPECT_EQ(r.A(34), Dollars(5350)) << "\"" << c.entered << "\": the worksheet's own amount";
    EXPECT_EQ(r.A(20), Dollars(c.lineTwentyB)) << "\"" << c.entered << "\": got " << rt::Str(r.A(20));
    EXPECT_EQ(r.A(22), Dollars(30000 + c.lineTwentyB)) << "\"" << c.entered << "\": got " << rt::Str(r.A(22));
    EXPECT_EQ(r.A(31), Dollars(30000 + c.lineTwentyB)) << "\"" << c.entered << "\"";
  }
}

TEST(ICOMP45, LineTwentyBSharedByTheBenefitsOfEachPerson) {
  struct Case {
    const char* what;
    const char* taxpayerBenefits;
    const char* spouseBenefits;
    const char* entered;
    int taxpayer;
    int spouse;
  };
  const Case kCases[] = {
      {"60 and 40 percent of 101", "6000", "4000", "101", 61, 40},
      {"a third held to four places: 33.33 and 66.67", "1", "2", "101", 34, 67},
      {"only the spouse's", "", "10", "101", 0, 101},
      {"only the taxpayer's", "10", "", "101", 101, 0},
      {"neither: half each, rounded apart", "", "", "101", 51, 51},
      {"nothing taxable", "6000", "4000", "0", 0, 0},
  };
  for (const Case& c : kCases) {
    test::IndividualReturn r;
    r.M().cb.FilingStatus = 2;
    r.A(19) = Dollars(10000);
    r.SetC(127, c.taxpayerBenefits);
    r.SetC(128, c.spouseBenefits);
    // With no other income the worksheet stays below the joint base and gives 0, so the amount
    // being shared comes from this entry alone.
    r.SetC(108, c.entered);
    // Old shares that must be overwritten even when there is nothing to divide.
    r.P(144) = Dollars(9);
    r.P(145) = Dollars(9);
    RunBothCalls(r);
    EXPECT_EQ(r.P(144), Dollars(c.taxpayer)) << c.what << ": got " << rt::Str(r.P(144));
    EXPECT_EQ(r.P(145), Dollars(c.spouse)) << c.what << ": got " << rt::Str(r.P(145));
  }
}

}  // namespace
}  // namespace taxsuite
