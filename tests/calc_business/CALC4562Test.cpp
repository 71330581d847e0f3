#include <gtest/gtest.h>

#include <string>

#include "DepreciationList.h"
#include "StageReturn.h"
#include "calc_business/CALC4562.h"

namespace taxsuite {
namespace {

class Form4562 : public test::StageReturnTest {
 protected:
  void Begin(const char* type) {
    Fresh();
    M().cb.ReturnTypeLetter = type;
  }
  static std::string D(int n) { return "D" + std::to_string(n); }
};

// A partnership's section 179 lines from its entered override fields (D451 cost, D452 and D453 the
// elected cost, D454 the prior carryover, D455 the business income) or, where blank, from page 1.
struct Case {
  const char* what;
  const char *cost, *elected, *carry, *income;
  int64_t page1;  // slot 12, for the business income when D455 is blank
  int64_t g2, g3, g7, g9, g10, g11, g19;
};
const Case kCases[] = {
    {"cost over 200,000 lowers the dollar limit", "210000", "10000", "", "30000", 0,  //
     10000, 7500, 7500, 7500, 7500, 0, 17500},
    {"cost above 217,500 leaves no deduction", "220000", "5000", "1200", "17500", 0,  //
     20000, 0, 0, 0, 0, 1200, 17500},
    {"a loss allows nothing and carries the tentative deduction", "50000", "12000", "", "", -9000,  //
     0, 17500, 12000, 0, 0, 12000, 0},
    {"a prior carryover fills the dollar limit", "15000", "15000", "4000", "", 40000,  //
     0, 17500, 15000, 17500, 17500, 1500, 17500},
    {"the business income limits deduction and carryover", "8000", "8000", "3000", "", 6000,  //
     0, 17500, 8000, 6000, 6000, 5000, 6000},
};

TEST_F(Form4562, Section179Lines) {
  for (const Case& c : kCases) {
    Begin("P");
    Set("D451", c.cost);
    Set("D452", c.elected);
    Set("D454", c.carry);
    Set("D455", c.income);
    A(12) = rt::Currency::FromInt(c.page1);
    // The page-1 income of the limit: slot 12 + slot 339 + D35 + D12 + (D32 - D33) = page1 + 0.
    A(362) = rt::Currency::FromInt(4);  // the partner count lies behind the cleared lines
    CALC4562::ComputeForm4562Totals(M());
    const int g = 342;
    EXPECT_EQ(A(g), rt::Currency::FromInt(17500)) << c.what;
    EXPECT_EQ(A(g + 2), rt::Currency::FromInt(c.g2)) << c.what;
    EXPECT_EQ(A(g + 3), rt::Currency::FromInt(c.g3)) << c.what;
    EXPECT_EQ(A(g + 7), rt::Currency::FromInt(c.g7)) << c.what;
    EXPECT_EQ(A(g + 9), rt::Currency::FromInt(c.g9)) << c.what;
    EXPECT_EQ(A(g + 10), rt::Currency::FromInt(c.g10)) << c.what;
    EXPECT_EQ(A(g + 11), rt::Currency::FromInt(c.g11)) << c.what;
    EXPECT_EQ(A(g + 19), rt::Currency::FromInt(c.g19)) << c.what;
    EXPECT_EQ(A(362), rt::Currency::FromInt(4)) << c.what;
  }
}

TEST_F(Form4562, EnteredBusinessIncomeIsCutToTheDollarLimitNotRaised) {
  // An entered loss stands in line 11 (G+9) as entered, while G+19 is raised to 0; the deduction is 0.
  Begin("P");
  Set("D451", "9000");
  Set("D452", "9000");
  Set("D455", "-2500");
  CALC4562::ComputeForm4562Totals(M());
  EXPECT_EQ(A(342 + 19), rt::Currency::FromInt(0));
  EXPECT_EQ(A(342 + 9), rt::Currency::FromInt(-2500));
  EXPECT_EQ(A(342 + 10), rt::Currency::FromInt(0));
  EXPECT_EQ(A(342 + 11), rt::Currency::FromInt(9000));
}

// The list sums of S and P: section 179 cost (field 2), elected cost (5 + 8), listed property (80 to 98),
// carryover (9), sum A (11), sum B (5 + 8 + 9 of the records whose field 0 begins with "A") and T1, T2.
struct Type {
  const char* letter;
  int g, t1, t2, a, b, incomeSlot;
};
const Type kTypes[] = {{"S", 660, 951, 952, 680, 682, 13}, {"P", 342, 522, 523, 549, 389, 12}};

TEST_F(Form4562, ListSumsAndTheirDeduction) {
  for (const Type& t : kTypes) {
    Begin(t.letter);
    test::WriteDepreciationList(
        M(), 140,
        {{{0, "AUTO"}, {2, "12000"}, {5, "3000"}, {8, "1000"}, {9, "500"}, {11, "250"},
          {80, "100"}, {98, "50"},   {17, "10"},  {42, "20"},  {45, "5"},  {55, "7"},
          {59, "3"},   {97, "2"},    {106, "1"},  {114, "1"},  {122, "1"}, {128, "4"},
          {134, "5"},  {135, "6"},   {43, "900"}, {136, "900"}},
         {{0, "BLDG"}, {2, "8000"}, {5, "2000"}, {9, "700"}, {11, "100"}, {96, "30"}}});
    A(t.incomeSlot) = rt::Currency::FromInt(50000);
    for (int i = 0; i <= 20; ++i) A(t.g + i) = rt::Currency::FromInt(99);
    CALC4562::ComputeForm4562Totals(M());
    CALC4562::ComputeForm4562Totals(M());  // a second run gives the same
    const int g = t.g;
    EXPECT_EQ(A(g + 15), rt::Currency::FromInt(20000)) << t.letter;
    EXPECT_EQ(A(g + 16), rt::Currency::FromInt(6000)) << t.letter;
    EXPECT_EQ(A(g + 17), rt::Currency::FromInt(182)) << t.letter << ": 100 + 50 + 2, then 30";
    EXPECT_EQ(A(g + 18), rt::Currency::FromInt(1200)) << t.letter;
    EXPECT_EQ(A(t.a), rt::Currency::FromInt(350)) << t.letter;
    EXPECT_EQ(A(t.b), rt::Currency::FromInt(4500)) << t.letter;
    // 10 + 20 + 5 + 7 + 3 + 100 (field 80) + 2 + 1 + 1 + 1, then 30; fields 43 and 136 are outside.
    EXPECT_EQ(A(t.t1), rt::Currency::FromInt(180)) << t.letter;
    EXPECT_EQ(A(t.t2), rt::Currency::FromInt(15)) << t.letter;
    EXPECT_EQ(A(g + 1), rt::Currency::FromInt(20000)) << t.letter;
    EXPECT_EQ(A(g + 3), rt::Currency::FromInt(17500)) << t.letter;
    EXPECT_EQ(A(g + 6), rt::Currency::FromInt(6182)) << t.letter;
    EXPECT_EQ(A(g + 7), rt::Currency::FromInt(6182)) << t.letter;
    EXPECT_EQ(A(g + 8), rt::Currency::FromInt(1200)) << t.letter;
    EXPECT_EQ(A(g + 19), rt::Currency::FromInt(17500)) << t.letter;
    EXPECT_EQ(A(g + 10), rt::Currency::FromInt(7382)) << t.letter;
    EXPECT_EQ(A(g + 11), rt::Currency::FromInt(0)) << t.letter;
  }
}

TEST_F(Form4562, SCorporationOverridesAndIncome) {
  // S: D456 to D460 replace cost, elected cost, listed property, carryover and the business income.
  Begin("S");
  test::WriteDepreciationList(M(), 140, {{{2, "30000"}, {5, "30000"}, {9, "800"}}});
  Set("D456", "16000");
  Set("D457", "16000");
  Set("D459", "300");
  // D460 blank: slot 13 + 596 + 400 + (D76 - D77) + D8 + (D7 - D205) + D79.
  A(13) = rt::Currency::FromInt(6000);
  A(596) = rt::Currency::FromInt(1000);
  A(400) = rt::Currency::FromInt(500);
  Set("D76", "700");
  Set("D77", "200");
  Set("D8", "100");
  Set("D7", "300");
  Set("D205", "400");
  Set("D79", "50");
  CALC4562::ComputeForm4562Totals(M());
  EXPECT_EQ(A(660 + 1), rt::Currency::FromInt(16000));
  EXPECT_EQ(A(660 + 4), rt::Currency::FromInt(16000));
  EXPECT_EQ(A(660 + 8), rt::Currency::FromInt(300));
  EXPECT_EQ(A(660 + 19), rt::Currency::FromInt(8050));
  EXPECT_EQ(A(660 + 10), rt::Currency::FromInt(8050));
  EXPECT_EQ(A(660 + 11), rt::Currency::FromInt(16300 - 8050));
}

// A corporation runs its page 1 for every list record: its income from gross receipts (D3) or returns (D4);
// the limit of the deduction is list field 10 of the last record read.
TEST_F(Form4562, CorporationLimitFromItsPage1AndTheLastRecord) {
  struct Case {
    const char* what;
    bool list;
    const char *d3, *d4;
    int64_t s17, g19, g9, g10, g11, s917;
  };
  const Case kCases[] = {
      {"the last record's limit", true, "9000", "", 9000, 9000, 9000, 6000, 9000, 6000},
      // A loss gives no business income, yet the record's limit stands.
      {"a loss on page 1", true, "", "2000", -2000, 0, 0, 6000, 9000, 6000},
      {"no list: the limit falls back to line 11", false, "9000", "", 9000, 9000, 9000, 0, 0, 9000},
  };
  for (const Case& c : kCases) {
    Begin("C");
    if (c.list) {
      test::WriteDepreciationList(M(), 140,
                                  {{{2, "15000"}, {5, "15000"}, {10, "2000"}, {17, "40"}, {128, "7"}},
                                   {{10, "6000"}, {122, "5"}, {134, "1"}}});
    }
    Set("D3", c.d3);
    Set("D4", c.d4);
    A(17) = rt::Currency::FromInt(55);
    CALC4562::ComputeForm4562Totals(M());
    EXPECT_EQ(A(17), rt::Currency::FromInt(c.s17)) << c.what << ": page 1 ran";
    EXPECT_EQ(A(796 + 19), rt::Currency::FromInt(c.g19)) << c.what;
    EXPECT_EQ(A(796 + 9), rt::Currency::FromInt(c.g9)) << c.what;
    EXPECT_EQ(A(796 + 10), rt::Currency::FromInt(c.g10)) << c.what;
    EXPECT_EQ(A(796 + 11), rt::Currency::FromInt(c.g11)) << c.what;
    EXPECT_EQ(A(917), rt::Currency::FromInt(c.s917)) << c.what;
    EXPECT_EQ(A(880), rt::Currency::FromInt(c.list ? 45 : 0)) << c.what;
    EXPECT_EQ(A(881), rt::Currency::FromInt(c.list ? 8 : 0)) << c.what;
  }
}

// A non-profit return runs its Form 990-T: income 9,000 less the specific deduction of 1,000; list field
// 10 of the last record, when entered, replaces it.
TEST_F(Form4562, NonProfitIncomeFromForm990T) {
  struct Case {
    const char* lastField10;
    int64_t g19, g10, g11;
  };
  const Case kCases[] = {{"3000", 3000, 3000, 9000}, {"", 8000, 8000, 4000}};
  for (const Case& c : kCases) {
    Begin("N");
    test::WriteDepreciationList(M(), 140, {{{2, "12000"}, {5, "12000"}, {10, "500"}}, {{10, c.lastField10}}});
    A(180) = rt::Currency::FromInt(9000);
    CALC4562::ComputeForm4562Totals(M());
    EXPECT_EQ(A(187), rt::Currency::FromInt(8000)) << "field 10 \"" << c.lastField10 << "\": Form 990-T ran";
    EXPECT_EQ(A(286 + 19), rt::Currency::FromInt(c.g19)) << c.lastField10;
    EXPECT_EQ(A(286 + 10), rt::Currency::FromInt(c.g10)) << c.lastField10;
    EXPECT_EQ(A(286 + 11), rt::Currency::FromInt(c.g11)) << c.lastField10;
  }
}

TEST_F(Form4562, OtherTypesGetNothingAndAHeaderIsNeeded) {
  Begin("F");
  A(342) = rt::Currency::FromInt(9);
  CALC4562::ComputeForm4562Totals(M());
  EXPECT_EQ(A(342), rt::Currency::FromInt(9));

  Begin("P");
  test::WriteFile("TEST.DEP", std::string(20, ' '));
  M().cb.ListDataFileName = "TEST.DEP";
  EXPECT_EQ(test::ErrorNumberOf([&] { CALC4562::ComputeForm4562Totals(M()); }), 53);
}

}  // namespace
}  // namespace taxsuite
