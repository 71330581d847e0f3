#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DeductionsReturn.h"
#include "calc_individual/ICOMP58.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::DataField;
using test::Dollars;

constexpr int kTaxpayer = 1221;
constexpr int kSpouse = 1246;

class Form5329 : public test::DeductionsTest {
 protected:
  void SetE(int field, const char* text) { m->cb.EntryText21(field) = text; }
  void Run() { ICOMP58::ComputeForm5329(*m); }
  // Slot b + k of a person's run.
  rt::Currency& Slot(int base, int k) { return A(base + k); }
};

// One person's fields given relative to the field base (f + k), and the slots expected relative to the slot
// base (b + k) or absolute (slots below 1000, and 68).
struct Case {
  const char* what;
  std::vector<std::pair<int, const char*>> fields;  // C f + k
  std::vector<std::pair<int, const char*>> other;   // absolute C fields
  std::vector<std::pair<int, int64_t>> slots;       // b + k, or an absolute slot when at or above 900
  int64_t total;                                    // slot 68
};

const Case kCases[] = {
    {"6 percent on the excess of the year", {{0, "3000"}}, {}, {{0, 3000}, {1, 0}, {5, 3000}, {6, 180}}, 180},
    {"the end-of-year value caps the 6 percent tax",
     {{0, "3000"}, {3, "1000"}},
     {},
     {{5, 3000}, {6, 60}},
     60},
    {"an end-of-year value above the excess does not raise the tax",
     {{0, "3000"}, {3, "50000"}},
     {},
     {{6, 180}},
     180},
    {"the 50 percent tax on a shortfall, a half rounded up",
     {{17, "3000"}, {18, "1001"}},
     {},
     {{12, 1999}, {13, 1000}},
     1000},
    {"no shortfall when more was distributed than required",
     {{17, "1000"}, {18, "4000"}},
     {},
     {{12, 0}, {13, 0}},
     0},
    {"15 percent on distributions above 150,000",
     {{19, "200000"}},
     {},
     {{14, 200000}, {15, 150000}, {16, 150000}, {17, 50000}, {18, 7500}, {19, 7500}, {935, 7500}},
     7500},
    {"an entered threshold below the floor takes the floor of 148,500",
     {{19, "200000"}, {20, "100000"}},
     {},
     {{15, 148500}, {16, 148500}, {17, 51500}, {18, 7725}},
     7725},
    {"an entered threshold above the floor stands",
     {{19, "200000"}, {20, "160000"}},
     {},
     {{16, 160000}, {17, 40000}, {18, 6000}},
     6000},
    {"the amount taken out of the distributions",
     {{19, "200000"}},
     {{2368, "20000"}},
     {{14, 180000}, {17, 30000}, {18, 4500}},
     4500},
    {"15 percent on a lump sum above 750,000",
     {{22, "800000"}},
     {},
     {{20, 800000}, {21, 750000}, {22, 750000}, {23, 50000}, {24, 7500}, {934, 7500}, {935, 7500}},
     7500},
    {"an entered lump-sum threshold takes the floor of 722,755, less an entered offset",
     {{22, "800000"}, {23, "100"}, {24, "87"}},
     {},
     {{21, 722755}, {22, 722755}, {23, 77245}, {24, 11587}, {941, 87}, {934, 11500}, {935, 11500}},
     11500},
    {"an entered first offset stands even without a 10 percent tax",
     {{19, "200000"}, {21, "1234"}},
     {},
     {{18, 7500}, {940, 1234}, {19, 6266}},
     6266},
};

TEST_F(Form5329, TaxesOfOnePerson) {
  for (const Case& c : kCases) {
    for (const bool spouse : {false, true}) {
      Fresh(spouse ? 2 : 1);
      const int f = spouse ? 1087 : 1062;
      const int b = spouse ? kSpouse : kTaxpayer;
      for (const auto& [k, text] : c.fields) SetC(f + k, text);
      for (auto [field, text] : c.other) {
        if (spouse && field == 2368) field = 2366;
        SetC(field, text);
      }
      Run();
      const std::string who = spouse ? "spouse" : "taxpayer";
      for (auto [slot, dollars] : c.slots) {
        // The offsets and 15 percent results of the spouse stand three and two slots on.
        if (slot >= 940) slot += spouse ? 2 : 0;
        if (slot >= 934 && slot < 940) slot += spouse ? 3 : 0;
        const int at = slot >= 900 && slot < 1000 ? slot : b + slot;
        EXPECT_EQ(A(at), Dollars(dollars)) << c.what << " (" << who << "): slot " << at << " expected "
                                           << dollars << ", got " << rt::Str(A(at));
      }
      EXPECT_EQ(A(68), Dollars(c.total)) << c.what << " (" << who << "): got " << rt::Str(A(68));
    }
  }
}

TEST_F(Form5329, EarlyDistributionsAndTheOffsetsOfThe10PercentTax) {
  SetA(1141, "Y");  // entry 0, the taxpayer's (owner blank)
  SetC(1311, "200000");
  SetC(1062 + 19, "200000");
  SetC(1062 + 22, "800000");
  SetC(1062 + 4, "180000");
  SetC(1062 + 7, "10000");
  Run();
  EXPECT_EQ(Slot(kTaxpayer, 7), Dollars(200000));
  EXPECT_EQ(Slot(kTaxpayer, 10), Dollars(20000));
  // 180,000 + 10,000 over the threshold of 150,000 at 10 percent; nothing over 750,000.
  EXPECT_EQ(A(940), Dollars(4000));
  EXPECT_EQ(Slot(kTaxpayer, 19), Dollars(3500));
  EXPECT_EQ(A(941), Dollars(0));
  EXPECT_EQ(A(934), Dollars(7500));
  EXPECT_EQ(A(935), Dollars(11000));
  EXPECT_EQ(A(68), Dollars(31000)) << rt::Str(A(68));
}

TEST_F(Form5329, EntriesByOwnerAndTheirReplacedAmounts) {
  Fresh(2);
  SetA(1141, "Y");  // entry 0: taxpayer, 5,000
  SetC(1311, "5000");
  SetA(1142, "Y");  // entry 1: owner "X" counts for the taxpayer, its second amount replaces the first
  SetA(477, "X");
  SetC(1316, "9999");
  SetC(1317, "1000");
  SetA(1143, "Y");  // entry 2: the spouse's
  SetA(481, "S");
  SetC(1321, "2500");
  SetC(1326, "7000");  // entry 3 is not flagged
  SetA(485, "S");
  Run();
  EXPECT_EQ(Slot(kTaxpayer, 7), Dollars(6000));
  EXPECT_EQ(Slot(kTaxpayer, 10), Dollars(600));
  EXPECT_EQ(Slot(kSpouse, 7), Dollars(2500));
  EXPECT_EQ(Slot(kSpouse, 10), Dollars(250));
  EXPECT_EQ(A(68), Dollars(850));

  // Married filing separately: the spouse's run stays 0 and the spouse's entries count for nobody.
  m->cb.FilingStatus = 3;
  Run();
  EXPECT_EQ(Slot(kTaxpayer, 7), Dollars(6000));
  for (int k = 0; k < 25; ++k) EXPECT_EQ(Slot(kSpouse, k), Dollars(0)) << "spouse slot b+" << k;
  EXPECT_EQ(A(68), Dollars(600));
}

TEST_F(Form5329, ExemptAmountsFromDataFile19) {
  Fresh(2);
  const std::vector<DataField> layout = {{'C', 2554}};
  WriteDataFile(19, "F5329.LAY", "SAMPLE.I19", layout,
                test::RecordOf(layout, {"1200"}) + test::RecordOf(layout, {"700"}) +
                    test::RecordOf(layout, {"300"}) + test::RecordOf(layout, {"400"}));
  m->cb.CurrentDataFile = 7;
  SetA(1141, "Y");  // record 1: the taxpayer's
  SetE(76, "IRA");
  SetC(1311, "5000");
  SetA(1142, "Y");  // record 2: the spouse's
  SetA(477, "S");
  SetE(77, "IRA");
  SetC(1316, "1000");
  SetA(1143, "Y");  // record 3: no description, not counted
  SetA(1144, "N");  // record 4: not subject to the tax
  SetE(79, "IRA");
  Run();
  EXPECT_EQ(Slot(kTaxpayer, 8), Dollars(1200));
  EXPECT_EQ(Slot(kTaxpayer, 9), Dollars(3800));
  EXPECT_EQ(Slot(kTaxpayer, 10), Dollars(380));
  EXPECT_EQ(Slot(kSpouse, 8), Dollars(700));
  EXPECT_EQ(Slot(kSpouse, 10), Dollars(30));
  EXPECT_EQ(m->cb.CurrentDataFile, 7);

  // A separate return has no spouse's run: the spouse's record exempts nothing, the taxpayer's still 1,200.
  m->cb.FilingStatus = 3;
  Run();
  EXPECT_EQ(Slot(kTaxpayer, 8), Dollars(1200));
  EXPECT_EQ(Slot(kSpouse, 8), Dollars(0));
  m->cb.FilingStatus = 2;

  // Without the file nothing is exempt.
  m->cb.DataFileTable(19).SetData("NONE.I19");
  Run();
  EXPECT_EQ(Slot(kTaxpayer, 8), Dollars(0));
  EXPECT_EQ(Slot(kTaxpayer, 10), Dollars(500));
  EXPECT_EQ(m->cb.CurrentDataFile, 7);
}

struct ContributionCase {
  const char* what;
  const char* excessOfYear;          // C f
  const char* earlierExcess;         // C f+1
  const char* maximum;               // slot 3594
  const char* contribution;          // B 189
  const char* fromIra;               // slot 4292
  const char* noTakeOver;            // A 523
  int64_t credit, earlierLeft, tax;  // b+1, b+4, b+6
};

// Distributions included in income 800 (slot 13), a further reduction of 200 (C f+2).
const ContributionCase kContributions[] = {
    {"contribution 1,500 against 2,000: a credit of 500", "", "2500", "2000", "1500", "0", "", 500, 1000, 60},
    {"an excess of the year leaves no credit", "100", "2500", "2000", "1500", "0", "", 0, 1500, 96},
    {"the maximum above 2,000 counts as 2,000", "", "5000", "3000", "0", "0", "", 2000, 2000, 120},
    {"a contribution at the maximum gives no credit", "", "2500", "2000", "2000", "0", "", 0, 1500, 90},
    {"the IRA deduction's excess joins the excess of the year", "100", "", "0", "0", "400", "", 0, 0, 30},
    {"unless A523 says it is not taken over", "100", "", "0", "0", "400", "Y", 0, 0, 6},
};

TEST_F(Form5329, ExcessContributionsAndTheirCredit) {
  for (const ContributionCase& c : kContributions) {
    Fresh();
    A(13) = Dollars(800);
    SetC(1062, c.excessOfYear);
    SetC(1063, c.earlierExcess);
    SetC(1064, "200");
    A(3594) = test::Amount(c.maximum);
    SetB(189, c.contribution);
    A(4292) = test::Amount(c.fromIra);
    SetA(523, c.noTakeOver);
    Run();
    EXPECT_EQ(Slot(kTaxpayer, 1), Dollars(c.credit)) << c.what << ": got " << rt::Str(Slot(kTaxpayer, 1));
    EXPECT_EQ(Slot(kTaxpayer, 2), Dollars(800)) << c.what;
    EXPECT_EQ(Slot(kTaxpayer, 4), Dollars(c.earlierLeft))
        << c.what << ": got " << rt::Str(Slot(kTaxpayer, 4));
    EXPECT_EQ(Slot(kTaxpayer, 6), Dollars(c.tax)) << c.what << ": got " << rt::Str(Slot(kTaxpayer, 6));
    const rt::Currency copy = std::string(c.noTakeOver) == "Y" ? Dollars(0) : test::Amount(c.fromIra);
    EXPECT_EQ(A(1232), copy) << c.what << ": the copy survives the clearing unless A523 drops it";
    EXPECT_EQ(A(4292), test::Amount(c.fromIra)) << c.what;
  }
}

TEST_F(Form5329, SpouseIncomeAndASecondRun) {
  Fresh(2);
  A(13) = Dollars(1000);
  m->cb.PersonAmounts(19) = Dollars(700);
  SetC(1087, "500");
  Run();
  Run();  // the slots are cleared first
  EXPECT_EQ(Slot(kTaxpayer, 2), Dollars(300));
  EXPECT_EQ(Slot(kSpouse, 2), Dollars(700));
  EXPECT_EQ(Slot(kSpouse, 6), Dollars(30));
  EXPECT_EQ(A(68), Dollars(30));
}

}  // namespace
}  // namespace taxsuite
