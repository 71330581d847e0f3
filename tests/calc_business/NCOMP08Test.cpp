/*
 * Feeds numbered slots, fields and flags of a fresh type N return to ComputeForm990T and reads the
 * results back from slots 181 to 189. The tests take the chain in parts: the specific deduction,
 * the limit on contributions, then the sum of deductions with state taxes and depreciation. The
 * table tests call Fresh for each row because a return keeps its values between runs; the last
 * test relies on that and runs twice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StageReturn.h"
#include "calc_business/NCOMP08.h"

namespace taxsuite {
namespace {

using test::Amount;

class Form990T : public test::CorpReturnTest {
 protected:
  void SetUp() override {
    CorpReturnTest::SetUp();
    Fresh("N");
  }
};

// Slot 186 is 1,000 or a smaller income, not below 0, and field 713 replaces it. Taxable income
// also loses field 712: 5,000 less 4,500 leaves 500, which the 1,000 takes to 0 and not to -500,
// while 5,000 less 6,000 stays at -1,000 with no deduction.
TEST_F(Form990T, SpecificDeductionOfUpTo1000) {
  struct Case {
    const char* name;
    const char* income;    // slot 180
    const char* loss;      // field 712, the net operating loss deduction
    const char* entered;   // field 713
    const char* specific;  // slot 186
    const char* taxable;   // slot 187
  };
  const Case kCases[] = {
      {"income under 1,000", "600", "", "", "600", "0"},
      {"just under", "999.99", "", "", "999.99", "0"},
      {"exactly 1,000", "1000", "", "", "1000", "0"},
      {"income over 1,000", "5000", "", "", "1000", "4000"},
      {"a loss: 1,000, then 0", "-2000", "", "", "0", "-2000"},
      {"entered", "5000", "", "250", "250", "4750"},
      {"more than is left", "5000", "4500", "", "1000", "0"},
      {"the loss deduction makes a loss", "5000", "6000", "", "0", "-1000"},
  };
  for (const Case& c : kCases) {
    Fresh("N");
    A(180) = Amount(c.income);
    SetD(712, c.loss);
    SetD(713, c.entered);
    NCOMP08::ComputeForm990T(M());
    EXPECT_EQ(A(186), Amount(c.specific)) << c.name << ": specific deduction, got " << A(186).ToDouble();
    EXPECT_EQ(A(187), Amount(c.taxable)) << c.name << ": taxable income, got " << A(187).ToDouble();
    EXPECT_EQ(A(181), rt::Currency::FromInt(0)) << c.name << ": no contributions";
  }
}

// Fields 704 and 705 are summed, then capped at a percentage of income less the specific
// deduction: 10 for kind "1", 50 for blank or "2". An entered field 706 is the cap instead. In the
// cut row 6,000 stops at 5,003, and 11,005 - 5,003 - 1,000 leaves 5,002.
TEST_F(Form990T, ContributionsAreLimitedToTenOrFiftyPercent) {
  struct Case {
    const char* name;
    const char* kind;  // flag field 113
    int income;        // slot 180
    const char* first;
    const char* second;        // fields 704 and 705
    const char* limitEntered;  // field 706
    int allowed;               // slot 181
    int taxable;               // slot 187
  };
  const Case kCases[] = {
      // 11,005 less the specific 1,000 is 10,005: 10 percent is 1,000.5, rounded 1,001.
      {"10 percent, rounded half up", "1", 11005, "1500", "", "", 1001, 9004},
      // 50 percent of 10,005 is 5,002.5, rounded 5,003; 5,000 asked for.
      {"50 percent", "", 11005, "3000", "2000", "", 5000, 5005},
      {"50 percent, cut to the limit", "2", 11005, "6000", "", "", 5003, 5002},
      {"entered limit", "1", 11005, "3000", "", "400", 400, 9605},
      {"negative contributions", "", 11005, "-100", "", "", 0, 10005},
      {"nothing left, a limit of 0", "1", 500, "300", "", "", 0, 0},
      {"a loss allows none", "", -3000, "300", "", "", 0, -3000},
  };
  for (const Case& c : kCases) {
    Fresh("N");
    SetA(113, c.kind);
    A(180) = rt::Currency::FromInt(c.income);
    SetD(704, c.first);
    SetD(705, c.second);
    SetD(706, c.limitEntered);
    NCOMP08::ComputeForm990T(M());
    EXPECT_EQ(A(181), rt::Currency::FromInt(c.allowed))
        << c.name << ": contributions, got " << A(181).ToDouble();
    EXPECT_EQ(A(187), rt::Currency::FromInt(c.taxable))
        << c.name << ": taxable income, got " << A(187).ToDouble();
  }
}

TEST_F(Form990T, DeductionsStateTaxesAndDepreciation) {
  A(180) = rt::Currency::FromInt(20000);
  A(280) = rt::Currency::FromInt(200);
  A(262) = rt::Currency::FromInt(40);
  A(279) = rt::Currency::FromInt(50);
  A(316) = rt::Currency::FromInt(1000);
  A(296) = rt::Currency::FromInt(50);
  SetD(698, "100");
  SetD(699, "300");
  SetD(700, "400");
  SetD(701, "500");
  SetD(703, "600");
  SetD(707, "250");
  SetD(708, "10");
  SetD(709, "20");
  SetD(710, "30");
  SetD(711, "60");
  SetD(712, "890");
  SetA(252, "Y");
  // Results start at 7 so that one left unwritten, or added to, fails its check.
  for (int slot = 181; slot <= 189; ++slot) A(slot) = rt::Currency::FromInt(7);

  NCOMP08::ComputeForm990T(M());
  EXPECT_EQ(D(702), "600");
  EXPECT_EQ(FlagA(120), 'Y');
  EXPECT_EQ(A(188), rt::Currency::FromInt(600));
  EXPECT_EQ(A(189), rt::Currency::FromInt(1050));
  EXPECT_EQ(D(1750), "1050");
  // Slot 189's 1,050 less the 250 in field 707.
  EXPECT_EQ(A(182), rt::Currency::FromInt(800));
  // 100 + 200 + 300 + 400 + 500 + 600 + 800 + 10 + 20 + 30 + 40 + 50 + 60
  EXPECT_EQ(A(183), rt::Currency::FromInt(3110));
  EXPECT_EQ(A(184), rt::Currency::FromInt(16890));
  EXPECT_EQ(A(185), rt::Currency::FromInt(16000));
  EXPECT_EQ(A(186), rt::Currency::FromInt(1000));
  EXPECT_EQ(A(187), rt::Currency::FromInt(15000));
  EXPECT_EQ(A(181), rt::Currency::FromInt(0));
  // Two 10-character links precede offset 20; the 41 characters are the list number 28 as one
  // byte, the description in 30 and the amount in 10.
  EXPECT_EQ(test::ReadFile("TEST.OVF").substr(20, 41),
            std::string("\x1c") + "State Taxes                   600       ");

  // The first run's inputs and list entry are still there, so the state taxes must replace their
  // entry: an append would make the file 300 bytes.
  SetA(252, "N");
  NCOMP08::ComputeForm990T(M());
  EXPECT_EQ(A(189), rt::Currency::FromInt(0));
  EXPECT_EQ(D(1750), "0");
  EXPECT_EQ(A(182), rt::Currency::FromInt(-250)) << "the depreciation claimed elsewhere is taken off even so";
  EXPECT_EQ(A(183), rt::Currency::FromInt(3110 - 800 - 250));
  EXPECT_EQ(std::filesystem::file_size("TEST.OVF"), 150u) << "one entry";
}

}  // namespace
}  // namespace taxsuite
