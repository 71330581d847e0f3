/*
 * Checks ICOMP65::ComputeScheduleR, from the choice of a box by status, age and disability to the
 * credit in slot 371. The box sets the initial amount in slot 360; disability income may lower it,
 * then nontaxable benefits and half of the excess income come off, and 15 percent of the rest is
 * the credit. Further tests cover the limit by tentative minimum tax and the entered credit that
 * overrides the result. Table-driven tests call Fresh before each row, so that no amounts carry
 * over from the row before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP65.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Amount;

class ScheduleR : public test::IndividualReturnTest {
 protected:
  // Both disability flags are written as "Y" or "N" on each call, so the spouse's flag is "N"
  // unless a test asks otherwise. The spouse's defaults suit the statuses without a spouse on the
  // return.
  void Persons(int16_t status, int16_t taxpayerAge, bool taxpayerDisabled, int16_t spouseAge = 0,
               bool spouseDisabled = false) {
    M().cb.FilingStatus = status;
    M().cb.PersonAges(1) = taxpayerAge;
    M().cb.PersonAges(2) = spouseAge;
    SetA(1026, taxpayerDisabled ? "Y" : "N");
    SetA(1027, spouseDisabled ? "Y" : "N");
  }
  void Run() { ICOMP65::ComputeScheduleR(M()); }
};

struct EligibilityCase {
  const char* what;
  int16_t status;
  int16_t taxpayerAge;
  int16_t spouseAge;
  const char* agi;         // slot 31
  const char* nontaxable;  // slot 19, with slot 20 at 0
  const char* initial;     // slot 360: 0 when not eligible
};

// The rows come in pairs around a limit: one cent below still qualifies, the limit itself does
// not. For joint returns where both qualify, the benefits limit depends on income: 7,500 below
// 20,000 and 5,000 from there on.
const EligibilityCase kEligibility[] = {
    {"single just under the income limit", 1, 65, 0, "17499.99", "0", "5000"},
    {"single at the income limit", 1, 65, 0, "17500", "0", "0"},
    {"single just under the benefits limit", 1, 65, 0, "1000", "4999.99", "5000"},
    {"single at the benefits limit", 1, 65, 0, "1000", "5000", "0"},
    {"head of household just under", 4, 70, 0, "17499.99", "4999.99", "5000"},
    {"head of household at the income limit", 4, 70, 0, "17500", "0", "0"},
    {"widow(er) just under", 5, 70, 0, "17499.99", "4999.99", "5000"},
    {"widow(er) at the benefits limit", 5, 70, 0, "1000", "5000", "0"},
    {"separate just under", 3, 65, 0, "12499.99", "3749.99", "3750"},
    {"separate at the income limit", 3, 65, 0, "12500", "0", "0"},
    {"separate at the benefits limit", 3, 65, 0, "1000", "3750", "0"},
    {"joint, both qualify, just under", 2, 65, 65, "24999.99", "4999.99", "7500"},
    {"joint, both qualify, at the income limit", 2, 65, 65, "25000", "0", "0"},
    {"joint, both qualify, under 20,000, benefits just under", 2, 65, 65, "19999.99", "7499.99", "7500"},
    {"joint, both qualify, under 20,000, benefits at 7,500", 2, 65, 65, "19999.99", "7500", "0"},
    {"joint, both qualify, at 20,000, benefits just under 5,000", 2, 65, 65, "20000", "4999.99", "7500"},
    {"joint, both qualify, at 20,000, benefits at 5,000", 2, 65, 65, "20000", "5000", "0"},
    {"joint, one qualifies, under 20,000: no benefits test", 2, 66, 60, "19999.99", "9000", "5000"},
    {"joint, one qualifies, at 20,000", 2, 66, 60, "20000", "0", "0"},
};

TEST_F(ScheduleR, IncomeLimitsOfEachStatusOnAdjustedGrossIncome) {
  for (const EligibilityCase& c : kEligibility) {
    Fresh();
    // Nobody is disabled here, so a person qualifies by age alone.
    Persons(c.status, c.taxpayerAge, false, c.spouseAge);
    A(31) = Amount(c.agi);
    A(19) = Amount(c.nontaxable);
    Run();
    EXPECT_EQ(A(360), Amount(c.initial)) << c.what << ": got " << rt::Str(A(360));
  }
}

TEST_F(ScheduleR, LimitsAreTestedOnAdjustedGrossIncomeNotOnTheAdjustments) {
  Persons(1, 65, false);
  // Slot 30 lies on the other side of the limit from slot 31 in both halves of this test; reading
  // the wrong slot would turn both results around.
  A(30) = Amount("100");
  A(31) = Amount("17500");
  Run();
  EXPECT_EQ(A(360), Amount("0")) << "adjusted gross income at the limit";

  Fresh();
  Persons(1, 65, false);
  A(30) = Amount("18000");
  A(31) = Amount("8000");
  Run();
  EXPECT_EQ(A(360), Amount("5000"));
  // 8,000 - 7,500 = 500, half 250; 5,000 - 250 = 4,750 x 15 percent = 712.50
  EXPECT_EQ(A(371), Amount("713"));
}

struct CreditCase {
  const char* what;
  int16_t status;
  int16_t taxpayerAge;
  bool taxpayerDisabled;
  int16_t spouseAge;
  bool spouseDisabled;
  const char* agi;
  const char* c2518;
  const char* c2519;
  const char* initial;     // 360
  const char* disability;  // 361
  const char* line12;      // 362
  const char* half;        // 368
  const char* credit;      // 371
};

const CreditCase kCredits[] = {
    // box 7: 5,000; limit 10,000; 12,000 - 10,000 = 2,000, half 1,000; nontaxable 1,000 + C2520 200
    {"joint, one 66, the other 60 and not disabled", 2, 66, false, 60, false, "12000", "", "", "5000", "0",
     "5000", "1000", "420"},
    // box 5: both disability incomes, 3,000 + 500 + 2,000; 5,500 x 15 percent
    {"joint, both under 65 and disabled", 2, 60, true, 60, true, "10000", "3000", "2000", "7500", "5500",
     "5500", "0", "825"},
    // box 6: the spouse under 65 is disabled: 2,000 + 5,000; 11,001 - 10,000 = 1,001, half 500.50 -> 501;
    // 6,499 x 15 percent = 974.85
    {"joint, taxpayer 67, spouse 60 and disabled", 2, 67, false, 60, true, "11001", "3000", "2000", "7500",
     "7000", "7000", "501", "975"},
    // box 4 with the spouse disabled: the spouse's income
    {"joint, both under 65, only the spouse disabled", 2, 60, false, 60, true, "5000", "3000", "1000", "5000",
     "1000", "1000", "0", "150"},
    // box 2: 4,000 + 500; 8,000 - 7,500 = 500, half 250; 4,250 x 15 percent = 637.50
    {"single, disabled, 50", 1, 50, true, 0, false, "8000", "4000", "", "5000", "4500", "4500", "250", "638"},
    // box 9: 3,750; limit 5,000; 3,250 x 15 percent = 487.50
    {"separate, disabled, 40", 3, 40, true, 0, false, "6000", "5000", "", "3750", "5500", "3750", "500",
     "488"},
    // box 8: no disability line; 3,750 x 15 percent = 562.50
    {"separate, 65", 3, 65, false, 0, false, "5000", "5000", "", "3750", "0", "3750", "0", "563"},
    {"single, 64, not disabled: no box", 1, 64, false, 0, false, "5000", "", "", "0", "0", "0", "0", "0"},
    {"joint, both under 65, neither disabled: no box", 2, 60, false, 60, false, "5000", "", "", "0", "0", "0",
     "0", "0"},
};

TEST_F(ScheduleR, BoxesAndTheirLines) {
  for (const CreditCase& c : kCredits) {
    Fresh();
    Persons(c.status, c.taxpayerAge, c.taxpayerDisabled, c.spouseAge, c.spouseDisabled);
    A(31) = Amount(c.agi);
    SetC(2518, c.c2518);
    SetC(2519, c.c2519);
    // Set for all rows, but it shows up in slot 361 only where the taxpayer's own disability
    // income counts: 4,000 + 500 = 4,500 for the single filer, against 1,000 where just the spouse
    // is disabled.
    P(14) = Amount("500");
    // This gives nontaxable benefits to the joint rows without a disabled person, and a new row of
    // that kind would get them too. In the first row they take 1,200 off next to the half of
    // 1,000: 5,000 - 2,200 = 2,800, and 15 percent of that is 420.
    if (c.status == 2 && !c.taxpayerDisabled && !c.spouseDisabled) {
      A(19) = Amount("1000");
      SetC(2520, "200");
    }
    Run();
    EXPECT_EQ(A(360), Amount(c.initial)) << c.what << ": got " << rt::Str(A(360));
    EXPECT_EQ(A(361), Amount(c.disability)) << c.what << ": got " << rt::Str(A(361));
    EXPECT_EQ(A(362), Amount(c.line12)) << c.what << ": got " << rt::Str(A(362));
    EXPECT_EQ(A(368), Amount(c.half)) << c.what << ": got " << rt::Str(A(368));
    EXPECT_EQ(A(371), Amount(c.credit)) << c.what << ": got " << rt::Str(A(371));
  }
}

TEST_F(ScheduleR, SeparateFilerWithFieldA158HasNoCredit) {
  Persons(3, 70, false);
  SetA(158, "Y");
  // Far below the limits for a separate return, so at 70 this filer would get the initial 3,750 if
  // A158 were not set.
  A(31) = Amount("1000");
  Run();
  EXPECT_EQ(A(360), Amount("0"));
  EXPECT_EQ(A(371), Amount("0"));
}

TEST_F(ScheduleR, TentativeMinimumTaxLimitsTheCredit) {
  struct Case {
    const char* what;
    const char* a8;
    const char* c130;
    const char* credit;
  };
  // The credit is 713 (single, 65, 8,000); regular tax 2,500 less 2,000 of tentative minimum tax leaves 500.
  // Slot 53 holds a care credit of an earlier run, which this limit does not read: the credit line of Form
  // 1040 takes this run's care credit off later.
  const Case kCases[] = {
      {"income over the exemption and a minimum-tax item", "1", "-40000", "500"},
      {"no minimum-tax item", "0", "-40000", "713"},
      {"an item that is 0 as a whole number", ".4", "-40000", "713"},
      {"income at the exemption", "1", "-33750", "713"},
  };
  for (const Case& c : kCases) {
    Fresh();
    Persons(1, 65, false);
    A(31) = Amount("8000");
    A(8) = Amount(c.a8);
    SetC(130, c.c130);  // |C130 + slot 1451| counts as income
    A(52) = Amount("2500");
    // If this 300 were read, the first case would leave 200 instead of 500.
    A(53) = Amount("300");
    A(1337) = Amount("2000");
    Run();
    EXPECT_EQ(A(371), Amount(c.credit)) << c.what << ": got " << rt::Str(A(371));
    // Slot 372 holds the credit after the limit, so the two slots agree as long as no credit is
    // entered.
    EXPECT_EQ(A(372), Amount(c.credit)) << c.what;
  }
}

TEST_F(ScheduleR, EnteredCreditReplacesTheResult) {
  struct Case {
    const char* entered;
    const char* credit;
  };
  // A "0" is a real entry and wipes out the credit, while an empty field, a negative amount or an
  // entry behind blanks leaves the computed 713 in place.
  const Case kCases[] = {{"0", "0"}, {"100", "100"}, {"-5", "713"}, {"", "713"}, {"  100", "713"}};
  for (const Case& c : kCases) {
    Fresh();
    Persons(1, 65, false);
    A(31) = Amount("8000");
    SetC(1220, c.entered);
    Run();
    EXPECT_EQ(A(371), Amount(c.credit)) << "C1220 \"" << c.entered << "\": got " << rt::Str(A(371));
    EXPECT_EQ(A(372), Amount("713")) << "the computed credit stays in slot 372";
  }
}

}  // namespace
}  // namespace taxsuite
