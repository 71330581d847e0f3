/*
 * Feeds small returns to the passive credit limit computation and compares the credit allowed, by
 * group and in all. A return is filled through numbered fields and slots, Run() does the
 * computation on it, and the results are read back from slots 4250 to 4285 and 2637 of the same
 * return. A table drives the income limits, one test follows the intermediate lines, and the last
 * covers an entered credit and a missing flag. Inputs have to be in place before Run(), and flag
 * 277 must be set or the worksheet comes out zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP27.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Amount;

class Form8582CR : public test::IndividualReturnTest {
 protected:
  void Run() { ICOMP27::ComputeForm8582CR(M()); }
};

// Each case: the return, then the credit allowed of each group and in all.
struct Case {
  const char* what;
  int status;
  bool livedWithSpouse;       // A158
  const char* income;         // C1218, the modified income
  const char* group1;         // C1383
  const char* group2;         // C1385
  const char* group3;         // C1387
  const char* group4;         // C1389
  const char* passiveTax;     // C1391
  const char* group1Tax;      // C1392
  // Limits group 2 only above 100,000 of income (50,000 for status 3), after group 1's credit is
  // taken off: 6,500 - 5,000 = 1,500. Up to that income group 2 gets what group 1 leaves of C1392
  // instead: 7,000 - 5,000 = 2,000.
  const char* group2Tax;      // C1443
  const char* group3Tax;      // C1444
  const char* allowanceUsed;  // slot 1434
  const char* allowed1;       // 4263
  const char* allowed2;       // 4278
  const char* allowed3;       // 4283
  const char* allowed;        // 4284
};

// Groups 1 and 2 of 5,000 and 6,000 credits, 500 of tax on net passive income: 10,500 to limit.
const Case kCases[] = {
    {"tax on passive income covers all", 1, false, "90000", "1000", "", "", "", "1500", "", "", "", "0", "0",
     "0", "0", "1000"},
    {"group 1 at 120,000", 1, false, "120000", "5000", "", "", "", "500", "3000", "", "", "2000", "3000", "0",
     "0", "3500"},
    {"group 1 at 149,999", 1, false, "149999", "5000", "", "", "", "500", "3000", "", "", "0", "3000", "0",
     "0", "3500"},
    {"group 1 at 150,000", 1, false, "150000", "5000", "", "", "", "500", "3000", "", "", "0", "0", "0", "0",
     "500"},
    {"separate, apart, 40,000", 3, false, "40000", "5000", "", "", "", "500", "3000", "", "", "0", "3000",
     "0", "0", "3500"},
    {"separate, apart, 75,000", 3, false, "75000", "5000", "", "", "", "500", "3000", "", "", "0", "0", "0",
     "0", "500"},
    {"separate, lived together", 3, true, "40000", "5000", "6000", "", "", "500", "3000", "", "", "0", "0",
     "0", "0", "500"},
    {"group 2 at 90,000: the group 1 tax", 1, false, "90000", "5000", "6000", "", "", "500", "7000", "6500",
     "", "0", "5000", "2000", "0", "7500"},
    {"group 2 at 100,000", 2, false, "100000", "5000", "6000", "", "", "500", "7000", "6500", "", "0", "5000",
     "2000", "0", "7500"},
    {"group 2 at 100,001: phased out", 2, false, "100001", "5000", "6000", "", "", "500", "7000", "6500", "",
     "0", "5000", "1500", "0", "7000"},
    {"group 2 at 249,999", 1, false, "249999", "5000", "6000", "", "", "500", "7000", "6500", "", "0", "0",
     "6000", "0", "6500"},
    {"group 2 at 250,000", 1, false, "250000", "5000", "6000", "", "", "500", "7000", "6500", "", "0", "0",
     "0", "0", "500"},
    {"separate group 2 at 50,000", 3, false, "50000", "5000", "6000", "", "", "500", "7000", "6500", "", "0",
     "5000", "2000", "0", "7500"},
    {"separate group 2 at 50,001", 3, false, "50001", "5000", "6000", "", "", "500", "7000", "6500", "", "0",
     "5000", "1500", "0", "7000"},
    {"separate group 2 at 125,000", 3, false, "125000", "5000", "6000", "", "", "500", "7000", "6500", "",
     "0", "0", "0", "0", "500"},
    {"group 1 takes all that is open", 1, false, "90000", "5000", "6000", "", "", "10500", "7000", "", "",
     "0", "500", "0", "0", "11000"},
    {"groups 1 to 3", 1, false, "90000", "5000", "6000", "3000", "", "500", "7000", "6500", "1200", "0",
     "5000", "2000", "1200", "8700"},
    {"groups 1 and 3", 1, false, "90000", "5000", "", "3000", "", "500", "7000", "", "1200", "0", "5000", "0",
     "1200", "6700"},
    {"other credits only", 1, false, "90000", "", "", "", "2000", "500", "", "", "", "0", "0", "0", "0",
     "500"},
};

// The group 1 allowance ends at 150,000 (75,000 for status 3) and group 2's at 250,000 (125,000);
// status 3 with A158 set loses both. What is left of the allowance does not scale the credit: at
// 149,999 almost nothing is left and the full 3,000 of C1392 is still allowed, while at 150,000 it
// drops to 0.
TEST_F(Form8582CR, CreditGroupsAtTheIncomeLimits) {
  for (const Case& c : kCases) {
    Fresh();
    M().cb.FilingStatus = static_cast<int16_t>(c.status);
    SetA(277, "Y");
    // The flag is set here but never taken back, so the cases after the lived-together one rely on
    // Fresh() to drop it.
    if (c.livedWithSpouse) SetA(158, "Y");
    SetC(1218, c.income);
    SetC(1383, c.group1);
    SetC(1385, c.group2);
    SetC(1387, c.group3);
    SetC(1389, c.group4);
    SetC(1391, c.passiveTax);
    SetC(1392, c.group1Tax);
    SetC(1443, c.group2Tax);
    SetC(1444, c.group3Tax);
    A(1434) = Amount(c.allowanceUsed);
    // An income of 1 lies far below the limits, so the 150,000 and 250,000 cases would fail if
    // this slot were used in place of C1218.
    A(1735) = Amount("1");  // the entered income stands in its place
    Run();
    EXPECT_EQ(A(4263), Amount(c.allowed1)) << c.what << " got " << rt::Str(A(4263));
    EXPECT_EQ(A(4278), Amount(c.allowed2)) << c.what << " got " << rt::Str(A(4278));
    EXPECT_EQ(A(4283), Amount(c.allowed3)) << c.what << " got " << rt::Str(A(4283));
    EXPECT_EQ(A(4284), Amount(c.allowed)) << c.what << " got " << rt::Str(A(4284));
    // No case enters C1445, so the final credit has to repeat the computed total.
    EXPECT_EQ(A(4285), A(4284)) << c.what;
  }
}

// Half of the 30,000 left under 150,000 is 15,000, less the 2,000 used gives 13,000, and C1392
// then holds group 1 to 3,000. Group 2 halves its 130,000 too, but 65,000 is cut to 25,000. Its
// credit is 6,500 - 3,000 = 3,500, and the total is 500 + 3,000 + 3,500 = 7,000.
TEST_F(Form8582CR, TheWorksheetLinesOfTheTwoAllowances) {
  // Group 1 at 120,000 with 2,000 of the passive-loss allowance used, group 2 phased out at 100,001.
  M().cb.FilingStatus = 1;
  SetA(277, "Y");
  SetC(1383, "4000");
  SetC(1384, "1000");
  SetC(1385, "6000");
  SetC(1391, "500");
  SetC(1392, "3000");
  SetC(1443, "6500");
  A(1735) = Amount("120000");  // no entered income
  A(1434) = Amount("2000");
  Run();
  EXPECT_EQ(A(4250), Amount("5000"));
  EXPECT_EQ(A(4251), Amount("6000"));
  EXPECT_EQ(A(4254), Amount("11000"));
  EXPECT_EQ(A(4255), Amount("10500"));
  EXPECT_EQ(A(4256), Amount("5000"));
  EXPECT_EQ(A(4257), Amount("150000"));
  EXPECT_EQ(A(4258), Amount("120000"));
  EXPECT_EQ(A(4259), Amount("30000"));
  EXPECT_EQ(A(4260), Amount("15000"));
  EXPECT_EQ(A(4261), Amount("2000"));
  EXPECT_EQ(A(4262), Amount("13000"));
  EXPECT_EQ(A(4263), Amount("3000"));
  EXPECT_EQ(A(4266), Amount("10500"));
  EXPECT_EQ(A(4267), Amount("3000"));
  EXPECT_EQ(A(4268), Amount("7500"));
  EXPECT_EQ(A(4269), Amount("6000"));
  // Above 100,000: the phase-out lines, capped at 25,000.
  EXPECT_EQ(A(4270), Amount("250000"));
  EXPECT_EQ(A(4271), Amount("120000"));
  EXPECT_EQ(A(4272), Amount("130000"));
  EXPECT_EQ(A(4273), Amount("25000"));
  EXPECT_EQ(A(4274), Amount("2000"));
  EXPECT_EQ(A(4275), Amount("23000"));
  EXPECT_EQ(A(2637), Amount("6500"));
  EXPECT_EQ(A(4276), Amount("3000"));
  EXPECT_EQ(A(4277), Amount("3500"));
  EXPECT_EQ(A(4278), Amount("3500"));
  EXPECT_EQ(A(4284), Amount("7000"));
}

TEST_F(Form8582CR, EnteredCreditAndTheFlag) {
  SetA(277, "Y");
  SetC(1383, "5000");
  SetC(1391, "500");
  SetC(1445, "1234");
  A(1735) = Amount("160000");
  Run();
  EXPECT_EQ(A(4284), Amount("500"));
  EXPECT_EQ(A(4285), Amount("1234")) << "the entered credit replaces the computed one";

  // Without the flag the worksheet is cleared and stays so, whatever it held.
  Fresh();
  SetC(1383, "5000");
  // Nonzero marks are needed here: on a fresh return a computation that merely stopped early could
  // not be told from one that clears its slots.
  for (int slot = 4250; slot <= 4285; ++slot) A(slot) = Amount("9");
  A(2637) = Amount("9");
  Run();
  for (int slot = 4250; slot <= 4285; ++slot) EXPECT_EQ(A(slot), Amount("0")) << "slot " << slot;
  EXPECT_EQ(A(2637), Amount("0"));
}

}  // namespace
}  // namespace taxsuite
