/*
 * Checks the self-employment tax schedules of the taxpayer and the spouse against worked figures.
 * Most cases are table rows: RunAndCheck builds a return from the row, runs the computation,
 * compares the expected slots and then requires zero in the rest of both persons' blocks. That
 * second step is what shows that the short and the long schedule are not filled together. The
 * later tests build their returns by hand and look at the answer flags, the net earnings slots and
 * a second run on the same return.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP35.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Cents;
using test::Dollars;

// The list an entry stands in decides what its index means: a P amount of the person in
// Case::person, a numbered slot in Case::slots and Case::expected.
struct Amount {
  int index;
  rt::Currency value;
};
struct FlagValue {
  int field;
  const char* value;
};

// The tables fill this by position, so a new member in the middle would shift the braces of every
// row. Unused lists still need their empty braces.
struct Case {
  const char* what;
  std::vector<Amount> person;  // PersonAmounts given
  std::vector<Amount> slots;   // AmountsArray given
  std::vector<FlagValue> flags;
  // Listing a slot matters even when only its neighbour is of interest: leaving out one that the
  // run fills makes the case fail, because it is then taken to be 0.
  std::vector<Amount> expected;  // every other slot of the person's blocks must be 0
};

// Taxpayer inputs: P33 net nonfarm profit, P34 net farm profit, P88 wages, P69 further line 8a amount,
// P92 gross farm income, P94 gross nonfarm income, P96 church employee income; A844 the tips test amount.
// Slots: short schedule 375 to 379 and 467; long schedule 380 to 396; Part II 397 to 399.
const Case kTaxpayerCases[] = {
    {"short, line 4 of 400 pays the tax",
     {{33, Dollars(433)}},
     {},
     {},
     {{376, Dollars(433)}, {377, Dollars(433)}, {378, Dollars(400)}, {379, Dollars(61)}, {467, Dollars(31)}}},
    {"short, line 4 of 399 is below the 400 minimum",
     {{33, Dollars(432)}},
     {},
     {},
     {{376, Dollars(432)}, {377, Dollars(432)}, {378, Dollars(399)}}},
    // 541 x 0.9235 = 499.6135 -> 500; 500 x 0.153 = 76.50 exactly -> 77; half of 77 = 38.50 -> 39.
    {"short, the rates are exact: 500 x 0.153 is 76.50 and rounds up",
     {{33, Dollars(541)}},
     {},
     {},
     {{376, Dollars(541)}, {377, Dollars(541)}, {378, Dollars(500)}, {379, Dollars(77)}, {467, Dollars(39)}}},
    // A negative further line 8a amount keeps the schedule short with line 4 at the wage base.
    {"short, line 4 exactly 61,200: 15.3 percent",
     {{33, Dollars(66270)}, {69, Dollars(-5070)}},
     {},
     {},
     {{376, Dollars(66270)},
      {377, Dollars(66270)},
      {378, Dollars(61200)},
      {379, Dollars(9364)},
      {467, Dollars(4682)}}},
    {"short, line 4 of 61,201: 2.9 percent plus 7,588.80",
     {{33, Dollars(66271)}, {69, Dollars(-5071)}},
     {},
     {},
     {{376, Dollars(66271)},
      {377, Dollars(66271)},
      {378, Dollars(61201)},
      {379, Cents(936380)},
      {467, Dollars(4682)}}},
    {"wages and profit above 61,200: long, wages under the base",
     {{88, Dollars(60000)}, {33, Dollars(10000)}},
     {},
     {},
     {{381, Dollars(10000)},
      {382, Dollars(10000)},
      {383, Dollars(9235)},
      {385, Dollars(9235)},
      {388, Dollars(9235)},
      {389, Dollars(60000)},
      {391, Dollars(60000)},
      {392, Dollars(1200)},
      {393, Dollars(149)},
      {394, Dollars(268)},
      {395, Dollars(417)},
      {396, Dollars(209)}}},
    {"long, wages of 61,200: no social security part",
     {{88, Dollars(61200)}, {33, Dollars(10000)}},
     {},
     {},
     {{381, Dollars(10000)},
      {382, Dollars(10000)},
      {383, Dollars(9235)},
      {385, Dollars(9235)},
      {388, Dollars(9235)},
      {389, Dollars(61200)},
      {391, Dollars(61200)},
      {394, Dollars(268)},
      {395, Dollars(268)},
      {396, Dollars(134)}}},
    {"long, wages of 61,201: line 9 is not negative",
     {{88, Dollars(61201)}, {33, Dollars(10000)}},
     {},
     {},
     {{381, Dollars(10000)},
      {382, Dollars(10000)},
      {383, Dollars(9235)},
      {385, Dollars(9235)},
      {388, Dollars(9235)},
      {389, Dollars(61201)},
      {391, Dollars(61201)},
      {394, Dollars(268)},
      {395, Dollars(268)},
      {396, Dollars(134)}}},
    // 125 x 0.124 = 15.50 -> 16; 500 x 0.029 = 14.50 -> 15; 16 + 15 = 31, half 15.50 -> 16.
    {"long, the rates are exact: 125 x 0.124 and 500 x 0.029 end in a half and round up",
     {{88, Dollars(61075)}, {33, Dollars(541)}},
     {},
     {},
     {{381, Dollars(541)},
      {382, Dollars(541)},
      {383, Dollars(500)},
      {385, Dollars(500)},
      {388, Dollars(500)},
      {389, Dollars(61075)},
      {391, Dollars(61075)},
      {392, Dollars(125)},
      {393, Dollars(16)},
      {394, Dollars(15)},
      {395, Dollars(31)},
      {396, Dollars(16)}}},
    // A loss is under 72.189 percent of no gross income, so the nonfarm method's line 16 is filled.
    {"long, a loss goes to line 4a as it is and there is no tax",
     {{88, Dollars(70000)}, {33, Dollars(-5000)}},
     {},
     {},
     {{381, Dollars(-5000)},
      {382, Dollars(-5000)},
      {383, Dollars(-5000)},
      {385, Dollars(-5000)},
      {398, Dollars(1600)}}},
    {"church employee income of 108.27 allows the short schedule",
     {{33, Dollars(1000)}, {96, Cents(10827)}},
     {},
     {},
     {{376, Dollars(1000)},
      {377, Dollars(1000)},
      {378, Dollars(924)},
      {379, Dollars(141)},
      {467, Dollars(71)}}},
    {"church employee income of 108.28 forces the long schedule; line 5b under 100 is 0",
     {{33, Dollars(1000)}, {96, Cents(10828)}},
     {},
     {},
     {{381, Dollars(1000)},
      {382, Dollars(1000)},
      {383, Dollars(924)},
      {385, Dollars(924)},
      {386, Cents(10828)},
      {388, Dollars(924)},
      {392, Dollars(61200)},
      {393, Dollars(115)},
      {394, Dollars(27)},
      {395, Dollars(142)},
      {396, Dollars(71)}}},
    {"church employee income of 108.27 on the long schedule (tips): line 5b is 0",
     {{33, Dollars(1000)}, {96, Cents(10827)}},
     {{844, Dollars(1)}},
     {},
     {{381, Dollars(1000)},
      {382, Dollars(1000)},
      {383, Dollars(924)},
      {385, Dollars(924)},
      {386, Cents(10827)},
      {388, Dollars(924)},
      {392, Dollars(61200)},
      {393, Dollars(115)},
      {394, Dollars(27)},
      {395, Dollars(142)},
      {396, Dollars(71)}}},
    {"line 4c of 350 with church employee income is 0 and the schedule goes on",
     {{33, Dollars(379)}, {96, Dollars(200)}},
     {},
     {},
     {{381, Dollars(379)},
      {382, Dollars(379)},
      {383, Dollars(350)},
      {386, Dollars(200)},
      {387, Dollars(185)},
      {388, Dollars(185)},
      {392, Dollars(61200)},
      {393, Dollars(23)},
      {394, Dollars(5)},
      {395, Dollars(28)},
      {396, Dollars(14)}}},
    {"second answer: the further line 2 amount stays out and church income leaves line 5a",
     {{33, Dollars(1000)}, {96, Dollars(200)}},
     {},
     {{532, "Y"}},
     {{381, Dollars(1000)},
      {382, Dollars(1000)},
      {383, Dollars(924)},
      {385, Dollars(924)},
      {388, Dollars(924)},
      {392, Dollars(61200)},
      {393, Dollars(115)},
      {394, Dollars(27)},
      {395, Dollars(142)},
      {396, Dollars(71)}}},
};

// P92 gross farm income, P34 net farm profit, P94 gross nonfarm income, P33 net nonfarm profit; A1030 "1"
// asks for the optional methods.
const Case kOptionalMethodCases[] = {
    {"both methods: line 15 is 667, line 16 933, line 17 667; lines 1 and 2 give way to line 4b",
     {{92, Dollars(1000)}, {34, Dollars(500)}, {94, Dollars(1000)}, {33, Dollars(700)}},
     {},
     {{1030, "1"}},
     {{384, Dollars(1334)},
      {385, Dollars(1334)},
      {388, Dollars(1334)},
      {392, Dollars(61200)},
      {393, Dollars(165)},
      {394, Dollars(39)},
      {395, Dollars(204)},
      {396, Dollars(102)},
      {397, Dollars(667)},
      {398, Dollars(933)},
      {399, Dollars(667)}}},
    {"both methods allowed but not asked for: short, Part II cleared",
     {{92, Dollars(1000)}, {34, Dollars(500)}, {94, Dollars(1000)}, {33, Dollars(700)}},
     {},
     {},
     {{375, Dollars(500)},
      {376, Dollars(700)},
      {377, Dollars(1200)},
      {378, Dollars(1108)},
      {379, Dollars(170)},
      {467, Dollars(85)}}},
    {"gross farm income 3,000 with profit 1,733: no farm method, so short",
     {{92, Dollars(3000)}, {34, Dollars(1733)}},
     {},
     {{1030, "1"}},
     {{375, Dollars(1733)},
      {377, Dollars(1733)},
      {378, Dollars(1600)},
      {379, Dollars(245)},
      {467, Dollars(123)}}},
    {"gross farm income 3,000 with profit 1,732.99: line 15 is 1,600",
     {{92, Dollars(3000)}, {34, Cents(173299)}},
     {},
     {{1030, "1"}},
     {{384, Dollars(1600)},
      {385, Dollars(1600)},
      {388, Dollars(1600)},
      {392, Dollars(61200)},
      {393, Dollars(198)},
      {394, Dollars(46)},
      {395, Dollars(244)},
      {396, Dollars(122)},
      {397, Dollars(1600)}}},
    {"gross farm income 2,400 allows the farm method whatever the profit",
     {{92, Dollars(2400)}, {34, Dollars(5000)}},
     {},
     {{1030, "1"}},
     {{384, Dollars(1600)},
      {385, Dollars(1600)},
      {388, Dollars(1600)},
      {392, Dollars(61200)},
      {393, Dollars(198)},
      {394, Dollars(46)},
      {395, Dollars(244)},
      {396, Dollars(122)},
      {397, Dollars(1600)}}},
    {"gross farm income 2,400.01 with profit 5,000: no method, short",
     {{92, Cents(240001)}, {34, Dollars(5000)}},
     {},
     {{1030, "1"}},
     {{375, Dollars(5000)},
      {377, Dollars(5000)},
      {378, Dollars(4618)},
      {379, Dollars(707)},
      {467, Dollars(354)}}},
    {"nonfarm profit equal to 72.189 percent of gross: no method, short",
     {{94, Dollars(1000)}, {33, Cents(72189)}},
     {},
     {{1030, "1"}},
     {{376, Cents(72189)},
      {377, Cents(72189)},
      {378, Dollars(667)},
      {379, Dollars(102)},
      {467, Dollars(51)}}},
    {"nonfarm profit a cent under 72.189 percent: line 16 1,600, line 17 667",
     {{94, Dollars(1000)}, {33, Cents(72188)}},
     {},
     {{1030, "1"}},
     {{384, Dollars(667)},
      {385, Dollars(667)},
      {388, Dollars(667)},
      {392, Dollars(61200)},
      {393, Dollars(83)},
      {394, Dollars(19)},
      {395, Dollars(102)},
      {396, Dollars(51)},
      {398, Dollars(1600)},
      {399, Dollars(667)}}},
    {"nonfarm profit 1,733: no method, short",
     {{94, Dollars(10000)}, {33, Dollars(1733)}},
     {},
     {{1030, "1"}},
     {{376, Dollars(1733)},
      {377, Dollars(1733)},
      {378, Dollars(1600)},
      {379, Dollars(245)},
      {467, Dollars(123)}}},
    {"nonfarm profit 1,732.99: line 17 is the 1,600 of line 16",
     {{94, Dollars(10000)}, {33, Cents(173299)}},
     {},
     {{1030, "1"}},
     {{384, Dollars(1600)},
      {385, Dollars(1600)},
      {388, Dollars(1600)},
      {392, Dollars(61200)},
      {393, Dollars(198)},
      {394, Dollars(46)},
      {395, Dollars(244)},
      {396, Dollars(122)},
      {398, Dollars(1600)},
      {399, Dollars(1600)}}},
};

// Puts the inputs behind the case name, so that a failure can be worked out by hand from the
// message alone. A flag comes out as A1030="1", an amount as its P or A index with the value.
std::string Describe(const Case& c) {
  std::string s = c.what;
  s += " [";
  for (const Amount& a : c.person) s += " P" + std::to_string(a.index) + "=" + rt::Str(a.value);
  for (const Amount& a : c.slots) s += " A" + std::to_string(a.index) + "=" + rt::Str(a.value);
  for (const FlagValue& f : c.flags) s += " A" + std::to_string(f.field) + "=\"" + f.value + "\"";
  return s + " ]";
}

// Runs the case and compares every slot of the given ranges: the expected ones, and 0 for the rest.
void RunAndCheck(const Case& c, const std::vector<int>& checkedSlots) {
  // A new return for each case keeps amounts and flags of one row from reaching the next.
  test::IndividualReturn r;
  // Taxpayer and spouse rows run under the same status, so a taxpayer row also shows that the
  // spouse's block stays 0 without spouse income.
  r.M().cb.FilingStatus = 2;
  for (const Amount& a : c.person) r.P(a.index) = a.value;
  for (const Amount& a : c.slots) r.A(a.index) = a.value;
  for (const FlagValue& f : c.flags) r.SetA(f.field, f.value);
  // The inputs must be complete by now, since the computation reads them from the return and
  // writes its results back into it.
  ICOMP35::ComputeScheduleSE(r.M());
  // Remembers which slots the row has claimed, so that the loop below does not demand 0 of them.
  std::set<int> listed;
  for (const Amount& e : c.expected) {
    listed.insert(e.index);
    EXPECT_EQ(r.A(e.index), e.value) << Describe(c) << ": slot " << e.index << " expected "
                                     << rt::Str(e.value) << ", got " << rt::Str(r.A(e.index));
  }
  // Catches figures in the wrong place, such as a short schedule line left filled next to the long
  // one, or a taxpayer's amount written to the spouse's block.
  for (int slot : checkedSlots) {
    if (listed.count(slot) == 0) {
      EXPECT_EQ(r.A(slot), rt::Currency{})
          << Describe(c) << ": slot " << slot << " expected 0, got " << rt::Str(r.A(slot));
    }
  }
}

// Both persons' schedules: 375 to 399 and 405 to 429, and the short deductions 467 and 468.
std::vector<int> ScheduleSlots() {
  // Slots 404 and 434 lie just outside the two ranges on purpose: the run puts each person's net
  // nonfarm earnings there, so including them would fail ordinary rows that do not list them.
  std::vector<int> slots = {467, 468};
  for (int s = 375; s <= 399; ++s) slots.push_back(s);
  for (int s = 405; s <= 429; ++s) slots.push_back(s);
  return slots;
}

TEST(ICOMP35, TaxpayerShortAndLongSchedules) {
  for (const Case& c : kTaxpayerCases) RunAndCheck(c, ScheduleSlots());
}

TEST(ICOMP35, OptionalMethodsAtTheirLimits) {
  for (const Case& c : kOptionalMethodCases) RunAndCheck(c, ScheduleSlots());
}

// The spouse's inputs: P10 net nonfarm profit, P8 wages, P95 church employee income.
const Case kSpouseCases[] = {
    {"spouse, short schedule",
     {{10, Dollars(10000)}},
     {},
     {},
     {{406, Dollars(10000)},
      {407, Dollars(10000)},
      {408, Dollars(9235)},
      {409, Dollars(1413)},
      {468, Dollars(707)}}},
    {"spouse, long schedule by the spouse's own wages",
     {{8, Dollars(60000)}, {10, Dollars(10000)}, {88, Dollars(90000)}},
     {},
     {},
     {{411, Dollars(10000)},
      {412, Dollars(10000)},
      {413, Dollars(9235)},
      {415, Dollars(9235)},
      {418, Dollars(9235)},
      {419, Dollars(60000)},
      {421, Dollars(60000)},
      {422, Dollars(1200)},
      {423, Dollars(149)},
      {424, Dollars(268)},
      {425, Dollars(417)},
      {426, Dollars(209)}}},
    {"spouse, church employee income of 108.28 forces the long schedule",
     {{10, Dollars(1000)}, {95, Cents(10828)}},
     {},
     {},
     {{411, Dollars(1000)},
      {412, Dollars(1000)},
      {413, Dollars(924)},
      {415, Dollars(924)},
      {416, Cents(10828)},
      {418, Dollars(924)},
      {422, Dollars(61200)},
      {423, Dollars(115)},
      {424, Dollars(27)},
      {425, Dollars(142)},
      {426, Dollars(71)}}},
};

TEST(ICOMP35, SpousePassUsesTheSpouseInputsAndBlock) {
  // The taxpayer's block stays 0: the taxpayer's wages alone are no self-employment.
  for (const Case& c : kSpouseCases) RunAndCheck(c, ScheduleSlots());
}

// A profit of 2,000 is small enough for the short schedule, so the filled long lines and the empty
// slot 467 show that the answer in A1032 together with the exempt amount forces the long one.
TEST(ICOMP35, ExemptEarningsLeaveLineTwoAndSetTheAnswerFlags) {
  test::IndividualReturn r;
  r.P(33) = Dollars(2000);
  r.A(450) = Dollars(5000);
  r.SetA(1032, "Y");
  ICOMP35::ComputeScheduleSE(r.M());
  EXPECT_EQ(r.A(404), Dollars(2000)) << "nonfarm profit less the exempt earnings";
  EXPECT_EQ(r.A(381), Dollars(2000)) << "long line 2: 2,000 + 5,000 - 5,000";
  EXPECT_EQ(r.A(383), Dollars(1847)) << "2,000 x 0.9235";
  EXPECT_EQ(r.A(395), Dollars(283)) << "rounded 1,847 x 0.124 (229.03) + rounded 1,847 x 0.029 (53.56)";
  EXPECT_EQ(r.A(467), rt::Currency{}) << "profits to take out need the long schedule";
  // A given answer is stored as -1 in two places, the control block and slot 454, and the two must
  // agree. The other answer has its own pair, SEAnswerFlagA and slot 453, which must stay 0.
  EXPECT_EQ(r.M().cb.SEAnswerFlagB, -1);
  EXPECT_EQ(r.A(454), Dollars(-1));
  EXPECT_EQ(r.M().cb.SEAnswerFlagA, 0) << "the second answer was not given";
  EXPECT_EQ(r.A(453), rt::Currency{});
}

TEST(ICOMP35, FurtherLineTwoAmountCountsUnlessAnAnswerIsYes) {
  struct FlagCase {
    const char* what;
    // 0 stands for no answer; any other number is the flag field set to Y.
    int flag;
    rt::Currency line2;
  };
  const FlagCase kCases[] = {
      {"no answer", 0, Dollars(1800)},
      {"second answer", 532, Dollars(1000)},
  };
  for (const FlagCase& c : kCases) {
    test::IndividualReturn r;
    r.P(33) = Dollars(1000);
    r.SetC(2521, "800");
    if (c.flag != 0) r.SetA(c.flag, "Y");
    ICOMP35::ComputeScheduleSE(r.M());
    EXPECT_EQ(r.A(376), c.line2) << c.what << ": got " << rt::Str(r.A(376));
    EXPECT_EQ(r.M().cb.SEAnswerFlagA, c.flag == 532 ? -1 : 0) << c.what;
  }
}

TEST(ICOMP35, BothPersonsNetEarningsAndARerunGivesTheSameSlots) {
  test::IndividualReturn r;
  r.M().cb.FilingStatus = 2;
  r.P(33) = Dollars(10000);
  r.P(10) = Dollars(5000);
  r.SetD(327, "100");
  r.P(96) = Dollars(40);
  // The second run starts from the slots the first one filled. A computation that added to its
  // slots instead of setting them would show 20,000 in slot 404 here.
  for (int run = 1; run <= 2; ++run) {
    ICOMP35::ComputeScheduleSE(r.M());
    EXPECT_EQ(r.A(404), Dollars(10000)) << "run " << run;
    EXPECT_EQ(r.A(434), Dollars(5000)) << "run " << run;
    // Church income of 40 is far below the 108.28 that calls for the long schedule, so it joins
    // the combined earnings while the taxpayer's tax still comes from the short one.
    EXPECT_EQ(r.A(3453), Dollars(40)) << "run " << run;
    // 100 + 10,000 + 5,000 + 40 = 15,140 x 0.9235 = 13,981.79
    EXPECT_EQ(r.A(622), Dollars(13982)) << "run " << run << ": got " << rt::Str(r.A(622));
    // Taxpayer short: 100 + 10,000 = 10,100 x 0.9235 = 9,327.35 -> 9,327; x 0.153 = 1,427.03 -> 1,427.
    EXPECT_EQ(r.A(375), Dollars(100)) << "run " << run;
    EXPECT_EQ(r.A(378), Dollars(9327)) << "run " << run;
    EXPECT_EQ(r.A(379), Dollars(1427)) << "run " << run;
    // Half of 1,427 is 713.50, which rounds up.
    EXPECT_EQ(r.A(467), Dollars(714)) << "run " << run;
  }
}

}  // namespace
}  // namespace taxsuite
