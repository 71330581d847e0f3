#include <gtest/gtest.h>

#include <string>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP57.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Amount;

class Form2441 : public test::IndividualReturnTest {
 protected:
  // A single filer with one qualifying person, the given expenses and plenty of earned income.
  void OnePerson(const char* expenses, const char* agi) {
    M().cb.FilingStatus = 1;
    SetE(89, "1");
    SetC(432, expenses);
    P(13) = Amount("50000");
    A(31) = Amount(agi);
  }
  void Run() { ICOMP57::ComputeForm2441(M()); }
};

struct PercentageCase {
  const char* agi;
  const char* percentage;
  const char* credit;  // on 2,000 of expenses
};

const PercentageCase kPercentages[] = {
    {"10000", ".3", "600"},  {"10000.40", ".3", "600"},  // the step works on the income as a whole number
    {"10001", ".29", "580"}, {"12000", ".29", "580"},   {"12001", ".28", "560"}, {"26001", ".21", "420"},
    {"28000", ".21", "420"}, {"28000.01", ".2", "400"}, {"28001", ".2", "400"},  {"150000", ".2", "400"},
    {"0", "0", "0"},         {"-500", "0", "0"},        {"1", ".3", "600"},
};

TEST_F(Form2441, CreditPercentageStepsWithAdjustedGrossIncome) {
  for (const PercentageCase& c : kPercentages) {
    Fresh();
    OnePerson("2000", c.agi);
    Run();
    EXPECT_EQ(A(660), Amount(c.percentage)) << "AGI " << c.agi << ": got " << rt::Str(A(660));
    EXPECT_EQ(A(661), Amount(c.credit)) << "AGI " << c.agi << ": got " << rt::Str(A(661));
    EXPECT_EQ(A(658), Amount(c.agi));
  }
}

struct LimitCase {
  const char* what;
  const char* persons;
  const char* c432;
  const char* c433;
  const char* c434;
  const char* allowed;  // slot 651
  const char* credit;   // at 20 percent
};

const LimitCase kLimits[] = {
    {"one person, 3,000 of expenses", "1", "1000", "1000", "1000", "2400", "480"},
    {"one person, exactly 2,400", "1", "2400", "", "", "2400", "480"},
    {"two persons, 6,000", "2", "3000", "2000", "1000", "4800", "960"},
    {"two persons, 4,000 is under the limit", "2", "4000", "", "", "4000", "800"},
    {"three persons, 6,000", "3", "6000", "", "", "4800", "960"},
    // The expense fields are read as whole numbers: cents are dropped.
    {"expenses read as whole dollars", "1", "999.99", "", "", "999", "200"},
};

TEST_F(Form2441, DollarLimitIs2400ForOnePersonAnd4800ForMore) {
  for (const LimitCase& c : kLimits) {
    Fresh();
    OnePerson(c.c432, "30000");
    SetE(89, c.persons);
    SetC(433, c.c433);
    SetC(434, c.c434);
    Run();
    EXPECT_EQ(A(651), Amount(c.allowed)) << c.what << ": got " << rt::Str(A(651));
    EXPECT_EQ(A(661), Amount(c.credit)) << c.what << ": got " << rt::Str(A(661));
  }
}

TEST_F(Form2441, FurtherExpensesCountOnlyWhenTheirFlagIsSet) {
  OnePerson("500", "30000");
  SetC(441, "300");
  SetC(443, "200");
  Run();
  EXPECT_EQ(A(650), Amount("500"));
  Fresh();
  OnePerson("500", "30000");
  SetC(441, "300");
  SetC(443, "200");
  SetA(245, "Y");
  Run();
  EXPECT_EQ(A(650), Amount("1000"));
  EXPECT_EQ(A(661), Amount("200"));
}

TEST_F(Form2441, ExcludedBenefitsLowerTheDollarLimit) {
  OnePerson("3000", "30000");
  SetA(246, "Y");
  SetC(445, "1000");
  A(673) = Amount("1000");
  Run();
  EXPECT_EQ(A(662), Amount("2000")) << "3,000 - 1,000 of benefits";
  EXPECT_EQ(A(652), Amount("2400"));
  EXPECT_EQ(A(654), Amount("1400"));
  EXPECT_EQ(A(655), Amount("1400"));
  EXPECT_EQ(A(651), Amount("1400"));
  EXPECT_EQ(A(661), Amount("280")) << "1,400 x 20 percent";

  // Two persons with 5,000 excluded: the limit is used up.
  Fresh();
  OnePerson("6000", "30000");
  SetE(89, "2");
  SetA(246, "Y");
  A(673) = Amount("5000");
  Run();
  EXPECT_EQ(A(654), Amount("-200"));
  EXPECT_EQ(A(651), Amount("0"));
  EXPECT_EQ(A(661), Amount("0"));
}

TEST_F(Form2441, EarnedIncomeLimitsTheExpenses) {
  // Joint, with a spouse who has no earned income: no credit.
  OnePerson("2000", "30000");
  M().cb.FilingStatus = 2;
  Run();
  EXPECT_EQ(A(657), Amount("0"));
  EXPECT_EQ(A(659), Amount("0"));
  EXPECT_EQ(A(661), Amount("0"));

  // A joint earned-income entry is split: the taxpayer's half rounded up, the spouse takes the rest. An
  // entry whose third flag is "Y" does not count.
  Fresh();
  OnePerson("2000", "30000");
  M().cb.FilingStatus = 2;
  P(13) = Amount("0");
  SetA(118, "J");
  SetA(119, "Y");
  SetC(131, "1001");
  SetA(121, "S");
  SetA(122, "Y");
  SetA(123, "Y");
  SetC(132, "9999");
  Run();
  EXPECT_EQ(A(656), Amount("501"));
  EXPECT_EQ(A(657), Amount("500"));
  EXPECT_EQ(A(659), Amount("500"));
  EXPECT_EQ(A(661), Amount("100"));

  // Not joint: the taxpayer's earned income less the reduction of person element 96.
  Fresh();
  OnePerson("2000", "30000");
  P(13) = Amount("1800");
  P(96) = Amount("300");
  SetC(435, "100");
  Run();
  EXPECT_EQ(A(656), Amount("1600")) << "100 + 1,800 - 300";
  EXPECT_EQ(A(657), Amount("1600"));
  EXPECT_EQ(A(659), Amount("1600"));
  EXPECT_EQ(A(661), Amount("320"));
}

TEST_F(Form2441, EnteredCreditAndTheConditionsForAny) {
  SetA(244, "Y");
  SetC(439, "321");
  SetC(432, "5000");
  Run();
  EXPECT_EQ(A(661), Amount("321")) << "no qualifying person entered, still the entered credit";
  EXPECT_EQ(A(663), Amount("321"));
  EXPECT_EQ(A(650), Amount("0"));

  Fresh();
  OnePerson("2000", "30000");
  SetE(89, "0");
  Run();
  EXPECT_EQ(A(661), Amount("0")) << "no qualifying person";

  Fresh();
  OnePerson("2000", "30000");
  M().cb.FilingStatus = 3;
  Run();
  EXPECT_EQ(A(661), Amount("0")) << "separate, without field A80";
  SetA(80, "Y");
  Run();
  EXPECT_EQ(A(661), Amount("400")) << "separate, with field A80";
}

TEST_F(Form2441, PriorYearExpensesAtThePriorYearsPercentage) {
  OnePerson("2000", "30000");
  SetA(422, "Y");
  SetC(104, "1000");
  SetC(437, "500");
  SetC(106, "2000");
  SetD(101, "20000");
  Run();
  // limit 2,400 (field E37 blank: one person of field E89); A = 2,000, B = 1,500, C = 1,000;
  // 500 x 25 percent (20,000: 0.20 + (4 + 1) / 100)
  EXPECT_EQ(A(664), Amount("125"));
  EXPECT_EQ(A(661), Amount("525")) << "400 + 125";

  // Prior-year persons of field E37 raise the limit; a negative prior-year part cannot make the credit
  // negative.
  Fresh();
  M().cb.FilingStatus = 1;
  SetE(89, "1");
  SetE(37, "2");
  SetA(422, "Y");
  SetC(104, "2000");
  SetC(105, "4000");
  SetC(106, "1500");
  SetD(101, "20000");
  Run();
  // L = 4,800; A = min(800, 1,500) = 800; B = min(2,000, 800) = 800; C = min(2,000, 1,500) = 1,500;
  // (800 - 1,500) x 0.25 = -175
  EXPECT_EQ(A(664), Amount("-175"));
  EXPECT_EQ(A(661), Amount("0"));
}

}  // namespace
}  // namespace taxsuite
