// Whole individual returns written as return files and run from ICOMP2 to the hand-over, then run again
// from the block saved as an image: the personal credits against the tax and the tentative minimum tax, the
// minimum tax at its exact rates, the alternative-status computation, and a randomised set of returns
// against an independent working of the 1995 Form 1040.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "calc_individual/IndividualPrograms.h"
#include "runtime/NumberText.h"
#include "shared/CommonImage.h"
#include "standins/STARTER.h"
#include "standins/Standins.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

namespace fs = std::filesystem;
using test::Dollars;

// Every stage of the chain, and the modules of a wage earner's return with Schedules A and D, Forms 2441,
// 6251 and Schedule R, the benefits worksheet and the capital gain worksheet.
const std::string kIdentity = R"(ReturnTypeLetter = "I"
TaxYearDigits = "95"
ReturnBaseName = "WHOLE"
ProgramDirectory = ""
ScratchDirectory = "."
)";
const std::string kReturnHead = kIdentity + R"(ExemptionAmount = 2500
StageFlags(2) = 1
StageFlags(3) = 1
StageFlags(4) = 1
StageFlags(5) = 1
StageFlags(6) = 1
StageFlags(7) = 1
StageFlags(8) = 1
StageFlags(9) = 1
StageFlags(10) = 1
FormFlags(6,2,1) = 1
FormFlags(5,7,1) = 1
FormFlags(1,1,1) = 1
FormFlags(2,4,1) = 1
FormFlags(4,3,1) = 1
FormFlags(3,3,1) = 1
FormFlags(1,2,1) = 1
FormFlags(2,8,1) = 1
FormFlags(1,3,1) = 1
FormFlags(3,2,1) = 1
FormFlags(3,4,1) = 1
FormFlags(1,4,1) = 1
FormFlags(2,10,1) = 1
FormFlags(1,5,1) = 1
FormFlags(1,6,1) = 1
FormFlags(1,7,1) = 1
FormFlags(1,8,1) = 1
FormFlags(1,9,1) = 1
)";

struct Inputs {
  int16_t status = 1;
  int16_t ageTaxpayer = 40;
  int16_t ageSpouse = 0;
  int64_t wagesTaxpayer = 0;
  int64_t wagesSpouse = 0;
  int64_t interest = 0;
  int64_t dividends = 0;
  int64_t shortTermNet = 0;
  int64_t longTermNet = 0;
  int64_t pension = 0;  // fully taxable
  int64_t benefitsTaxpayer = 0;
  int64_t benefitsSpouse = 0;
  int64_t medical = 0;
  int64_t stateTax = 0;
  int64_t realEstateTax = 0;
  int64_t mortgage = 0;
  int64_t gifts = 0;
  int children = 0;
  int64_t careExpenses = 0;
};

std::string Describe(const Inputs& in) {
  std::ostringstream o;
  o << "status " << in.status << ", ages " << in.ageTaxpayer << "/" << in.ageSpouse << ", wages "
    << in.wagesTaxpayer << "/" << in.wagesSpouse << ", interest " << in.interest << ", dividends "
    << in.dividends << ", short " << in.shortTermNet << ", long " << in.longTermNet << ", pension "
    << in.pension << ", benefits " << in.benefitsTaxpayer << "/" << in.benefitsSpouse << ", medical "
    << in.medical << ", state tax " << in.stateTax << ", real estate " << in.realEstateTax << ", mortgage "
    << in.mortgage << ", gifts " << in.gifts << ", children " << in.children << ", care " << in.careExpenses;
  return o.str();
}

void Line(std::ostringstream& o, const std::string& name, int64_t value) {
  if (value != 0) o << name << " = " << value << "\n";
}

void Field(std::ostringstream& o, const std::string& name, int64_t value) {
  if (value != 0) o << name << " = \"" << value << "\"\n";
}

// The return as the entry programs leave it: page 1 amounts, the Schedule D totals, the entered fields.
std::string ReturnText(const Inputs& in, const std::string& extra = "") {
  std::ostringstream o;
  o << kReturnHead;
  o << "FilingStatus = " << in.status << "\n";
  o << "PersonAges(1) = " << in.ageTaxpayer << "\n";
  Line(o, "PersonAges(2)", in.ageSpouse);
  Line(o, "AmountsArray(3)", in.wagesTaxpayer + in.wagesSpouse);
  for (const char* e : {"PersonAmounts(110)", "PersonAmounts(101)", "PersonAmounts(88)"}) {
    Line(o, e, in.wagesTaxpayer);
  }
  Line(o, "PersonAmounts(111)", in.wagesSpouse);
  Line(o, "PersonAmounts(9)", in.wagesSpouse);
  Line(o, "AmountsArray(194)", in.interest);
  Line(o, "AmountsArray(202)", in.dividends);
  // Schedule D: each term's gains and losses and their net, the taxpayer's share
  Line(o, "AmountsArray(245)", std::max<int64_t>(-in.shortTermNet, 0));
  Line(o, "AmountsArray(246)", std::max<int64_t>(in.shortTermNet, 0));
  Line(o, "AmountsArray(247)", in.shortTermNet);
  Line(o, "AmountsArray(263)", std::max<int64_t>(-in.longTermNet, 0));
  Line(o, "AmountsArray(264)", std::max<int64_t>(in.longTermNet, 0));
  Line(o, "AmountsArray(265)", in.longTermNet);
  // the net of both terms and the loss allowed on line 13, which the sales entry works out
  const int64_t net = in.shortTermNet + in.longTermNet;
  Line(o, "AmountsArray(270)", net);
  Line(o, "AmountsArray(271)", std::min<int64_t>(std::max<int64_t>(-net, 0), in.status == 3 ? 1500 : 3000));
  Line(o, "PersonAmounts(124)", net);
  Line(o, "AmountsArray(14)", in.pension);
  Line(o, "AmountsArray(15)", in.pension);
  Field(o, "C127", in.benefitsTaxpayer);
  Field(o, "C128", in.benefitsSpouse);
  Field(o, "C1579", in.medical);
  Field(o, "C1580", in.stateTax);
  Field(o, "C1581", in.realEstateTax);
  Field(o, "C1584", in.mortgage);
  Field(o, "C1588", in.gifts);
  Field(o, "B4", in.children);
  Field(o, "E89", in.children);
  Field(o, "C432", in.careExpenses);
  o << extra;
  return o.str();
}

// ---- The 1995 Form 1040 worked independently, in whole dollars ----

int64_t HalfUp(int64_t numerator, int64_t denominator) {  // numerator not negative
  return (2 * numerator + denominator) / (2 * denominator);
}
int64_t Percent(int64_t amount, int64_t percent) {
  return amount <= 0 ? 0 : HalfUp(amount * percent, 100);
}

// 1995 rate schedules X, Y-1, Y-2 and Z: the floors of the brackets in dollars, at 15, 28, 31, 36 and 39.6
// percent; the tax is added up bracket by bracket, in thousandths of a cent.
int64_t ScheduleTax(int16_t status, int64_t cents) {
  constexpr int64_t kPermille[] = {150, 280, 310, 360, 396};
  constexpr int64_t kFloors[][5] = {{0, 23350, 56550, 117950, 256500},
                                    {0, 39000, 94250, 143600, 256500},
                                    {0, 19500, 47125, 71800, 128250},
                                    {0, 31250, 80750, 130800, 256500}};
  const int row = status == 1 ? 0 : status == 2 || status == 5 ? 1 : status == 3 ? 2 : 3;
  int64_t tax = 0;
  for (int i = 0; i < 5; ++i) {
    const int64_t lo = kFloors[row][i] * 100;
    const int64_t hi = i < 4 ? kFloors[row][i + 1] * 100 : cents;
    if (cents > lo) tax += (std::min(cents, hi) - lo) * kPermille[i];
  }
  return tax;
}

// Tax Table below 100,000 (the tax on the middle of the row: rows of 25 dollars below 3,000, of 50 above,
// and the three short rows at the bottom), the schedules from there; rounded to the dollar.
int64_t RegularTax(int16_t status, int64_t income) {
  if (income < 5) return 0;
  if (income < 15) return 2;
  if (income < 25) return 3;
  int64_t cents = income * 100;
  if (income < 3000)
    cents = (income / 25 * 25) * 100 + 1250;
  else if (income < 100000)
    cents = (income / 50 * 50) * 100 + 2500;
  return HalfUp(ScheduleTax(status, cents), 100000);
}

struct Figures {
  int64_t totalIncome = 0;      // 22
  int64_t taxableBenefits = 0;  // 20
  int64_t agi = 0;              // 31
  int64_t standard = 0;         // 38
  int64_t itemized = 0;         // 39
  int64_t deduction = 0;        // 40
  int64_t exemptions = 0;       // 42
  int64_t taxable = 0;          // 43
  int64_t tax = 0;              // 52
  int64_t amti = 0;             // 1333
  int64_t tentative = 0;        // 1337
  int64_t care = 0;             // 53
  int64_t elderly = 0;          // 54
  int64_t amt = 0;              // 63
  int64_t totalTax = 0;         // 70
};

Figures Work(const Inputs& in) {
  Figures f;
  const int16_t st = in.status;
  const bool joint = st == 2;
  const bool separate = st == 3;
  // Line 13: a net loss counts up to 3,000 (1,500 filing separately).
  const int64_t capitalNet = in.shortTermNet + in.longTermNet;
  const int64_t capital =
      capitalNet > 0 ? capitalNet : -std::min<int64_t>(-capitalNet, separate ? 1500 : 3000);
  const int64_t wages = in.wagesTaxpayer + in.wagesSpouse;
  const int64_t otherIncome = wages + in.interest + in.dividends + capital + in.pension;

  // Social security benefits worksheet.
  const int64_t benefits = in.benefitsTaxpayer + in.benefitsSpouse;
  if (benefits > 0) {
    const int64_t half = HalfUp(benefits, 2);
    const int64_t over = half + otherIncome - (joint ? 32000 : 25000);
    if (over > 0) {
      const int64_t second = joint ? 12000 : 9000;
      const int64_t line13 = std::min(half, HalfUp(std::min(over, second), 2));
      const int64_t line15 = line13 + Percent(std::max<int64_t>(over - second, 0), 85);
      f.taxableBenefits = std::min(line15, Percent(benefits, 85));
    }
  }
  f.totalIncome = otherIncome + f.taxableBenefits;
  f.agi = f.totalIncome;

  // Standard deduction with the additions for age 65.
  int boxes = in.ageTaxpayer >= 65 ? 1 : 0;
  if (joint && in.ageSpouse >= 65) ++boxes;
  const int64_t base[] = {0, 3900, 6550, 3275, 5750, 6550};
  f.standard = base[st] + boxes * (st == 1 || st == 4 ? 950 : 750);

  // Schedule A with the overall limitation.
  const int64_t floorAgi = std::max<int64_t>(f.agi, 0);
  const int64_t medicalFloor = HalfUp(floorAgi * 75, 1000);
  const int64_t medicalDeduction = std::max<int64_t>(in.medical - medicalFloor, 0);
  const int64_t taxes = in.stateTax + in.realEstateTax;
  const int64_t gifts = std::min(in.gifts, Percent(floorAgi, 50));
  const int64_t beforeLimit = medicalDeduction + taxes + in.mortgage + gifts;
  int64_t reduction = 0;
  const int64_t threshold = separate ? 57350 : 114700;
  if (f.agi > threshold) {
    const int64_t reducible = beforeLimit - medicalDeduction;
    if (reducible > 0) reduction = std::min(Percent(reducible, 80), Percent(f.agi - threshold, 3));
  }
  f.itemized = beforeLimit - reduction;
  const bool itemizes = f.itemized > f.standard;
  f.deduction = itemizes ? f.itemized : f.standard;

  // Exemptions with the phase-out: 2 percent for each 2,500 (1,250) or part of it over the threshold.
  const int64_t count = 1 + (joint ? 1 : 0) + in.children;
  int64_t exemptions = count * 2500;
  const int64_t phaseStart[] = {0, 114700, 172050, 86025, 143350, 172050};
  const int64_t excess = f.agi - phaseStart[st];
  if (excess > 0) {
    const int64_t step = separate ? 1250 : 2500;
    const int64_t steps = (excess + step - 1) / step;
    exemptions = steps > 49 ? 0 : exemptions - HalfUp(exemptions * 2 * steps, 100);
  }
  f.exemptions = exemptions;
  const int64_t beforeExemptions = f.agi - f.deduction;
  f.taxable = std::max<int64_t>(beforeExemptions - exemptions, 0);

  // Tax, with the 28 percent cap on a net capital gain (Schedule D Part IV).
  f.tax = RegularTax(st, f.taxable);
  const int64_t rate31[] = {0, 56550, 94250, 47125, 80750, 94250};
  const int64_t rate28[] = {0, 23350, 39000, 19500, 31250, 39000};
  const int64_t gain = std::min(in.longTermNet, capitalNet);
  if (gain > 0 && f.taxable > rate31[st]) {
    const int64_t rest = std::max(f.taxable - gain, rate28[st]);
    f.tax = std::min(f.tax, RegularTax(st, rest) + Percent(f.taxable - rest, 28));
  }

  // Form 6251: the deduction taken back (medical up to 2.5 percent of income, taxes, less the overall
  // limitation), the exemption less a quarter of the income over its start, 26 and 28 percent.
  int64_t amti = beforeExemptions;
  if (itemizes) {
    amti += std::min(medicalDeduction, HalfUp(floorAgi * 25, 1000)) + taxes - reduction;
  } else {
    amti += f.standard;
  }
  if (separate && amti > 165000) amti += std::min<int64_t>(22500, Percent(amti - 165000, 25));
  f.amti = amti;
  const int64_t amtExemption[] = {0, 33750, 45000, 22500, 33750, 45000};
  const int64_t amtStart[] = {0, 112500, 150000, 75000, 112500, 150000};
  const int64_t exemption =
      std::max<int64_t>(amtExemption[st] - Percent(std::max<int64_t>(amti - amtStart[st], 0), 25), 0);
  const int64_t amtBase = amti - exemption;
  const int64_t top = separate ? 87500 : 175000;
  if (amtBase > 0) {
    f.tentative =
        amtBase <= top ? Percent(amtBase, 26) : Percent(amtBase - top, 28) + (separate ? 22750 : 45500);
  }

  // The personal credits, together no further than down to the tentative minimum tax.
  const int64_t room = std::max<int64_t>(f.tax - f.tentative, 0);
  if (in.children > 0 && in.careExpenses > 0 && !separate && f.agi > 0) {
    int64_t allowed = std::min(in.careExpenses, in.children > 1 ? int64_t{4800} : int64_t{2400});
    allowed = std::min(allowed, in.wagesTaxpayer);
    if (joint) allowed = std::min(allowed, in.wagesSpouse);
    const int64_t percent = f.agi <= 10000 ? 30 : f.agi > 28000 ? 20 : 20 + (28000 - f.agi) / 2000 + 1;
    f.care = std::min(Percent(allowed, percent), room);
  }
  // Schedule R for age 65 (nobody is disabled here): the initial amount less the nontaxable benefits and half
  // of the income over the limit, 15 percent of the rest.
  const bool taxpayerAged = in.ageTaxpayer >= 65;
  const bool spouseAged = joint && in.ageSpouse >= 65;
  int64_t initial = 0, limit = 0;
  if (joint) {
    if (taxpayerAged && spouseAged)
      initial = 7500, limit = 10000;
    else if (taxpayerAged || spouseAged)
      initial = 5000, limit = 10000;
  } else if (separate) {
    if (taxpayerAged) initial = 3750, limit = 5000;
  } else if (taxpayerAged) {
    initial = 5000, limit = 7500;
  }
  if (initial > 0) {
    const int64_t nontaxable = benefits - f.taxableBenefits;
    const int64_t rest = initial - nontaxable - HalfUp(std::max<int64_t>(f.agi - limit, 0), 2);
    if (rest > 0) f.elderly = std::min(Percent(rest, 15), room - f.care);
  }

  f.amt = std::max<int64_t>(f.tentative - f.tax, 0);
  f.totalTax = std::max<int64_t>(f.tax - f.care - f.elderly, 0) + f.amt;
  return f;
}

// ---- The runs ----

class WholeReturns : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    RegisterIndividualPrograms(registry_);
    RegisterStandins(registry_);
  }

  // The chain from the return file, then again from the image of the block it left, in a fresh machine
  // (after beforeSecond, where a test puts back what the data-entry program rebuilds).
  void RunTwice(const std::string& returnText, const std::string& firstProgram = "ICOMP2",
                const std::function<void(Machine&)>& beforeSecond = {}) {
    {
      std::ofstream out("WHOLE.RET", std::ios::binary | std::ios::trunc);
      out << returnText;
    }
    first_ = std::make_unique<Machine>();
    STARTER::Start(*first_, "WHOLE.RET", "WHOLE.RET");
    ASSERT_EQ(RunChain(*first_, registry_, firstProgram, err_), kExitNormal) << err_.str();
    SaveCommonImageFile(first_->cb, "WHOLE.CBK");
    second_ = std::make_unique<Machine>();
    LoadCommonImageFile(second_->cb, "WHOLE.CBK");
    if (beforeSecond) beforeSecond(*second_);
    ASSERT_EQ(RunChain(*second_, registry_, firstProgram, err_), kExitNormal) << err_.str();
  }

  const rt::Currency& A(int slot) const { return first_->cb.AmountsArray(slot); }

  // Every amount of the block and every person amount the same on the run from the image.
  void ExpectSecondRunEqual(const std::string& what) {
    const auto& a1 = first_->cb.AmountsArray;
    const auto& a2 = second_->cb.AmountsArray;
    int differences = 0;
    for (int32_t slot = a1.LBound(); slot <= a1.UBound() && differences < 5; ++slot) {
      if (a1(slot) != a2(slot)) {
        ++differences;
        ADD_FAILURE() << what << ": slot " << slot << " " << rt::Str(a1(slot)) << " on the first run, "
                      << rt::Str(a2(slot)) << " from the saved block";
      }
    }
    const auto& p1 = first_->cb.PersonAmounts;
    const auto& p2 = second_->cb.PersonAmounts;
    for (int32_t e = p1.LBound(); e <= p1.UBound() && differences < 5; ++e) {
      if (p1(e) != p2(e)) {
        ++differences;
        ADD_FAILURE() << what << ": person element " << e << " " << rt::Str(p1(e)) << " then "
                      << rt::Str(p2(e));
      }
    }
  }

  void ExpectDollars(std::initializer_list<std::pair<int, int64_t>> slots, const std::string& what) {
    for (const auto& [slot, dollars] : slots) {
      EXPECT_EQ(A(slot), Dollars(dollars))
          << what << ": slot " << slot << " expected " << dollars << ", got " << rt::Str(A(slot));
    }
  }

  ProgramRegistry registry_;
  std::ostringstream err_;
  std::unique_ptr<Machine> first_;
  std::unique_ptr<Machine> second_;
};

TEST_F(WholeReturns, PersonalCreditsStopAtTheTaxAndTheTentativeMinimumTax) {
  struct Case {
    const char* what;
    Inputs in;
    std::vector<std::pair<int, int64_t>> expected;
  };
  const Case kCases[] = {
      // Head of household, one child: 12,000 - 5,750 - 5,000 = 1,250, table row 1,250-1,275: 15 % of
      // 1,262.50 = 189. Form 2441: 2,400 x 29 % = 696, held to the tax of 189.
      {"care credit larger than the tax",
       {.status = 4, .wagesTaxpayer = 12000, .children = 1, .careExpenses = 2400},
       {{43, 1250}, {52, 189}, {661, 696}, {53, 189}, {60, 189}, {61, 0}, {1337, 0}, {70, 0}}},
      // Single, 70: 9,000 - 4,850 - 2,500 = 1,650, row 1,650-1,675: 15 % of 1,662.50 = 249. Schedule R:
      // 5,000 less half of 1,500 over 7,500 = 4,250 x 15 % = 637.50, 638, held to the tax of 249.
      {"elderly credit larger than the tax",
       {.status = 1, .ageTaxpayer = 70, .wagesTaxpayer = 9000},
       {{43, 1650}, {52, 249}, {371, 638}, {54, 249}, {60, 249}, {61, 0}, {70, 0}}},
  };
  for (const Case& c : kCases) {
    RunTwice(ReturnText(c.in));
    for (const auto& [slot, dollars] : c.expected) {
      EXPECT_EQ(A(slot), Dollars(dollars))
          << c.what << ": slot " << slot << " expected " << dollars << ", got " << rt::Str(A(slot));
    }
    ExpectSecondRunEqual(c.what);
  }
}

// Single, wages 80,025, 30,000 of state income tax itemized: 80,025 - 30,000 - 2,500 = 47,525; table row
// 47,500-47,550: 3,502.50 + 28 % of 24,175 = 10,271.50, 10,272. Form 6251: 50,025 + 30,000 = 80,025 less
// 33,750 = 46,275; 26 % is 12,031.50, 12,032; the minimum tax 12,032 - 10,272 = 1,760.
TEST_F(WholeReturns, MinimumTaxAtTheExactRate) {
  RunTwice(ReturnText({.status = 1, .wagesTaxpayer = 80025, .stateTax = 30000}));
  ExpectDollars({{31, 80025},
                 {40, 30000},
                 {43, 47525},
                 {52, 10272},
                 {1333, 80025},
                 {1336, 46275},
                 {1337, 12032},
                 {1345, 1760},
                 {63, 1760},
                 {70, 12032}},
                "80,025");
  ExpectSecondRunEqual("80,025");
}

// The credits against a tentative minimum tax close under the tax, from stage 8 on: tax 1,151, tentative
// minimum tax 1,000, a care credit of 151 and a Schedule R credit of 151 (single, 65, adjusted gross income
// 15,486: 5,000 - half of 7,986 = 1,007 x 15 % = 151.05). The care credit takes the room of 151, the elderly
// credit nothing; total tax 1,000 on both runs.
TEST_F(WholeReturns, BothCreditsTogetherStopAtTheTentativeMinimumTax) {
  const std::string text = kIdentity + R"(FilingStatus = 1
PersonAges(1) = 65
StageFlags(8) = 1
StageFlags(9) = 1
StageFlags(10) = 1
FormFlags(3,4,1) = 1
FormFlags(1,4,1) = 1
FormFlags(2,10,1) = 1
FormFlags(1,7,1) = 1
FormFlags(1,8,1) = 1
AmountsArray(22) = 15486
AmountsArray(31) = 15486
AmountsArray(48) = 1151
AmountsArray(52) = 1151
AmountsArray(661) = 151
AmountsArray(1336) = 3847
AmountsArray(1337) = 1000
)";
  RunTwice(text, "ICOMP8");
  ExpectDollars({{371, 151}, {53, 151}, {54, 0}, {60, 151}, {61, 1000}, {1342, 1000}, {1345, 0}, {70, 1000}},
                "first run");
  ExpectSecondRunEqual("tax 1,151, tentative minimum tax 1,000");
}

// HIGHEARN.RET under the alternative status code 3 (taxed as married filing separately), with its capital
// gain and without it. Both runs agree, and the second set of Schedule A stands on the income of stage 5.
TEST_F(WholeReturns, AlternativeStatusGivesTheSameFiguresFromTheSavedBlock) {
  const std::string highearn = test::ReadFile(test::SourcePath("examples/individual/HIGHEARN.RET"));
  // the layout of data file 20 beside the return
  fs::copy_file(test::SourcePath("examples/individual/ESTPAY.LAY"), "ESTPAY.LAY");
  const std::string alternative = "A609 = \"Y\"\nA610 = \"3\"\nFormFlags(2,4,1) = 1\n";

  // With the gain: income 213,010 (stage 5: 213,010 - 160,000 + 160,000 of wages). Second set: 2 % of
  // 213,010 = 4,260, 8,000 - 4,260 = 3,740; 20,000 + 5,000 + 3,740 = 28,740, cut by 3 % of 155,660 over
  // 57,350 (4,669.80, 4,670): 24,070. 213,010 - 24,070 = 188,940; two exemptions, 126,985 over 86,025 is
  // past 61,250: none. Capital gain worksheet as married filing separately: 188,940 - 40,000 = 148,940 at
  // 38,631.25 + 39.6 % of 20,690 = 46,824.49, 46,824, + 28 % of 40,000 = 58,024 (the schedule on 188,940
  // is 62,664). Form 6251: 188,940 + 20,000 + 3,740 = 212,680; no exemption (22,500 less 25 % of 137,680);
  // 45,500 + 28 % of 37,680 (10,550.40) = 56,050.
  RunTwice(highearn + alternative);
  ExpectDollars({{1155, 213010},
                 {690, 213010},
                 {691, 4260},
                 {1205, 3740},
                 {1211, 28740},
                 {695, 4670},
                 {1207, 24070},
                 {400, 188940},
                 {401, 0},
                 {402, 188940},
                 {280, 58024},
                 {464, 58024},
                 {52, 58024},
                 {430, 58024},
                 {1333, 212680},
                 {1334, 0},
                 {1337, 56050},
                 {1345, 0}},
                "with the gain");
  ExpectSecondRunEqual("with the gain");

  // Without the gain: 173,010; 2 % is 3,460, 8,000 - 3,460 = 4,540; 29,540 cut by 3 % of 115,660
  // (3,469.80, 3,470): 26,070; 173,010 - 26,070 = 146,940, no exemption. The tax of the alternative status:
  // 38,631.25 + 39.6 % of 18,690 = 46,032.49, 46,032; the return's own tax line stays 0. Form 6251:
  // 146,940 + 20,000 + 4,540 = 171,480, no exemption, 26 % = 44,584.80, 44,585, under 46,032.
  std::string noGain;
  std::istringstream lines(highearn);
  for (std::string line; std::getline(lines, line);) {
    const bool scheduleD = line.rfind("AmountsArray(2", 0) == 0 && line.rfind("AmountsArray(202)", 0) != 0;
    if (scheduleD || line.rfind("PersonAmounts(124)", 0) == 0) continue;
    noGain += line + "\n";
  }
  RunTwice(noGain + alternative);
  ExpectDollars({{22, 173010},
                 {1155, 173010},
                 {690, 173010},
                 {1205, 4540},
                 {1207, 26070},
                 {402, 146940},
                 {464, 0},
                 {52, 0},
                 {430, 46032},
                 {1333, 171480},
                 {1337, 44585},
                 {1345, 0}},
                "without the gain");
  ExpectSecondRunEqual("without the gain");
}

// SAMPLE.RET: the wife's business of 18,000 is hers alone (owner "S"); one-half of her self-employment tax
// (16,623 x 15.3 % = 2,543.32, half 1,271.66, 1,272) comes off her income on line 25. Her income total is
// 18,000 - 1,272 = 16,728 and his 52,000 of wages, on the first run as on the run from the saved block,
// though stage 2 forms the totals before stage 5 has worked the adjustment.
TEST_F(WholeReturns, PersonIncomeTotalsTakeThisRunsAdjustments) {
  fs::copy_file(test::SourcePath("examples/individual/SCHC.LAY"), "SCHC.LAY");
  RunTwice(test::ReadFile(test::SourcePath("examples/individual/SAMPLE.RET")));
  ExpectDollars({{25, 1272}, {31, 69528}}, "SAMPLE");
  for (const Machine* m : {first_.get(), second_.get()}) {
    EXPECT_EQ(m->cb.PersonAmounts(123), Dollars(18000));
    EXPECT_EQ(m->cb.PersonAmounts(155), Dollars(1272));
    EXPECT_EQ(m->cb.PersonAmounts(184), Dollars(52000));
    EXPECT_EQ(m->cb.PersonAmounts(185), Dollars(16728));
  }
  ExpectSecondRunEqual("SAMPLE");
}

// STAGE2.RET: Form 4797 and Schedule D change entry totals in place (the section 1231 loss of slot 1046 goes
// into the Part I losses of slot 1023, the long-term gain's shares into PersonAmounts 124 and 125), and the
// data-entry program refills them before every run. Refilled, the run from the saved block gives the first
// run's figures in every slot. Form 4797: losses 0 + 1,000, gains 6,000, net 5,000 less 2,000 of prior-year
// loss = 3,000 to Schedule D. Long-term: 500 + 3,000 - 4,000 - 1,500 = -2,000; net -3,000 - 2,000 = -5,000.
// Shares -5,000 + 1,500 and -2,500 + 1,500, held to 3,000 between them: -2,333 and -667.
TEST_F(WholeReturns, StageTwoFromTheSavedBlockOnceTheEntryTotalsAreRefilled) {
  for (const char* layout : {"ISCHC.LAY", "ISCHE.LAY", "ISCHEK1.LAY", "ISCHF.LAY", "I4835.LAY"})
    fs::copy_file(test::Fixture(std::string("individual/") + layout), layout);
  const auto refill = [](Machine& m) {
    Machine entry;
    STARTER::Start(entry, "WHOLE.RET", "WHOLE.RET");
    for (int slot : {1023, 1033, 233, 236, 249, 252, 266, 267})
      m.cb.AmountsArray(slot) = entry.cb.AmountsArray(slot);
    for (int e : {124, 125}) m.cb.PersonAmounts(e) = entry.cb.PersonAmounts(e);
  };
  RunTwice(test::ReadFile(test::Fixture("individual/STAGE2.RET")), "ICOMP2", refill);
  ExpectDollars({{1023, 1000},
                 {1028, 1000},
                 {1029, 6000},
                 {1030, 5000},
                 {1031, 2000},
                 {1032, 3000},
                 {1036, 2000},
                 {262, 3000},
                 {256, 3000},
                 {263, 5500},
                 {264, 3500},
                 {265, -2000},
                 {270, -5000},
                 {271, 3000}},
                "STAGE2");
  for (const Machine* m : {first_.get(), second_.get()}) {
    EXPECT_EQ(m->cb.PersonAmounts(124), Dollars(-2333));
    EXPECT_EQ(m->cb.PersonAmounts(125), Dollars(-667));
  }
  ExpectSecondRunEqual("STAGE2");
}

// Returns drawn at random over every filing status against the independent working above, with the
// invariants of the credits and a second run from the saved block.
TEST_F(WholeReturns, RandomReturnsAgainstThe1995Forms) {
  std::mt19937_64 rng(19950415);
  const auto pick = [&rng](int64_t lo, int64_t hi) {
    return std::uniform_int_distribution<int64_t>(lo, hi)(rng);
  };
  const auto sometimes = [&](int64_t lo, int64_t hi) { return pick(0, 2) == 0 ? 0 : pick(lo, hi); };
  const int16_t kAges[] = {30, 45, 64, 65, 72};
  for (int n = 0; n < 200; ++n) {
    Inputs in;
    in.status = static_cast<int16_t>(pick(1, 5));
    in.ageTaxpayer = kAges[pick(0, 4)];
    const bool joint = in.status == 2;
    if (joint) in.ageSpouse = kAges[pick(0, 4)];
    // a wide spread: small returns for the credits, large ones for the phase-outs and the minimum tax
    const int64_t scale = pick(0, 3) == 0 ? 250000 : pick(0, 1) == 0 ? 60000 : 20000;
    in.wagesTaxpayer = sometimes(1000, scale);
    if (joint) in.wagesSpouse = sometimes(1000, scale / 2);
    in.interest = sometimes(1, scale / 10);
    in.dividends = sometimes(1, scale / 10);
    in.shortTermNet = sometimes(-8000, 8000);
    in.longTermNet = sometimes(-10000, scale / 2);
    in.pension = sometimes(1000, scale / 3);
    in.benefitsTaxpayer = in.ageTaxpayer >= 65 ? sometimes(3000, 15000) : 0;
    if (joint && in.ageSpouse >= 65) in.benefitsSpouse = sometimes(3000, 12000);
    in.medical = sometimes(100, 8000);
    in.stateTax = sometimes(100, scale / 8);
    in.realEstateTax = sometimes(100, 6000);
    in.mortgage = sometimes(100, scale / 6);
    in.gifts = sometimes(10, scale / 20);
    if (in.status != 3 && pick(0, 1) == 0) {
      in.children = static_cast<int>(pick(1, 3));
      in.careExpenses = pick(500, 7000);
    }
    const std::string what = "return " + std::to_string(n) + " (" + Describe(in) + ")";
    const Figures f = Work(in);

    RunTwice(ReturnText(in));
    if (HasFatalFailure()) return;
    const std::pair<int, int64_t> expected[] = {
        {20, f.taxableBenefits}, {22, f.totalIncome}, {31, f.agi},     {38, f.standard}, {39, f.itemized},
        {40, f.deduction},       {42, f.exemptions},  {43, f.taxable}, {52, f.tax},      {1333, f.amti},
        {1337, f.tentative},     {53, f.care},        {54, f.elderly}, {63, f.amt},      {70, f.totalTax}};
    for (const auto& [slot, dollars] : expected) {
      if (A(slot) != Dollars(dollars)) {
        ADD_FAILURE() << what << ": slot " << slot << " worked " << dollars << ", got " << rt::Str(A(slot));
      }
    }
    // No credit more than the tax; together they never take the tax below the tentative minimum tax.
    const rt::Currency zero;
    EXPECT_LE(A(53), A(52)) << what;
    EXPECT_LE(A(53) + A(54), A(52)) << what;
    if (A(53) + A(54) > zero) {
      EXPECT_GE(A(52) - A(53) - A(54), A(1337)) << what;
    }
    EXPECT_GE(A(70), std::min(A(52), A(1337))) << what;
    ExpectSecondRunEqual(what);
  }
}

}  // namespace
}  // namespace taxsuite
