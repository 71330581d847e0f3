/*
 * Runs the installment sale routines of CALC625B on small sales worked out by hand and checks the
 * amount slots they fill. The first tests put one sale straight into the fields, call
 * ComputeForm6252 and compare all 21 form lines, each at G plus an offset. The later ones load
 * sales as data file records, call PostInstallmentSales and compare the totals in G+21 to G+26,
 * the adjustment slot and a further slot that must end at 0. G and the field numbers depend on the
 * return type: the single cases use the partnership's, and the last test repeats one sale under
 * four types.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StageReturn.h"
#include "calc_business/CALC625B.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Amount;
using Fields = std::vector<std::pair<std::string, std::string>>;

// The form's lines and their slots, G + offset.
const std::pair<int, int> kLineSlots[] = {{7, 0},   {10, 1},  {12, 2},  {13, 3},  {14, 4},  {15, 5},
                                          {16, 6},  {17, 7},  {18, 8},  {19, 9},  {20, 10}, {22, 11},
                                          {24, 12}, {25, 13}, {26, 14}, {32, 15}, {33, 16}, {34, 17},
                                          {35, 18}, {36, 19}, {37, 20}};
constexpr int kG = 288;  // partnership

// Fields of a partnership sale: flags A99-A104, dates C153/C154/C156, amounts D416-D424, D1299/D1300.
const std::vector<std::string> kSaleLayout = {"A99",  "A100", "A101", "A103",  "A104", "C153", "C154",
                                              "C156", "D416", "D417", "D418",  "D419", "D420", "D421",
                                              "D422", "D423", "D424", "D1299", "D1300"};

class Form6252 : public test::StageReturnTest {
 protected:
  // Sets up a new return for each sale, so no field of the case before is left in the next. The
  // type letter has to be set before the call, because it decides whether the routine does
  // anything and which slots it uses.
  void Compute(const Fields& fields) {
    Fresh();
    M().cb.ReturnTypeLetter = "P";
    for (const auto& [f, v] : fields) Set(f, v);
    CALC625B::ComputeForm6252(M());
  }
  // Puts every line into one text for the failure messages. A wrong line usually comes from an
  // earlier one, so the whole chain is shown with the line that differs.
  std::string Lines() {
    std::string s;
    for (const auto& [line, offset] : kLineSlots)
      s += " " + std::to_string(line) + ":" + rt::Str(A(kG + offset));
    return s;
  }
};

struct LineCase {
  const char* name;
  Fields fields;
  std::vector<std::pair<int, const char*>> lines;  // form line and amount; the lines not named are 0
};

const Fields kGainSale = {{"D416", "20000"}, {"D418", "12000"}, {"D419", "2000"}, {"D420", "1000"},
                          {"D421", "1500"},  {"D422", "8000"},  {"D424", "1500"}, {"C154", "061595"}};
// Related party (A99), resold (A103), no exception (A104 not set). A100 is left out as well, so
// this sale by itself is the blank code case; the others add their code through With.
const Fields kRelated = {{"A99", "Y"},      {"A103", "Y"},      {"D416", "50000"},
                         {"D418", "20000"}, {"D422", "5000"},   {"D423", "10000"},
                         {"D424", "1000"},  {"D1299", "45000"}, {"D1300", "50000"}};

// Returns a copy of the base sale with some fields changed or added; the base is taken by value,
// so the shared constants stay as they are. An empty value, as in A103 = "", blanks the field but
// keeps it in the list.
Fields With(Fields base, const Fields& more) {
  for (const auto& f : more) {
    bool replaced = false;
    for (auto& b : base) {
      // The comma joins both assignments into one statement, so both depend on the if.
      if (b.first == f.first) b.second = f.second, replaced = true;
    }
    if (!replaced) base.push_back(f);
  }
  return base;
}

const std::vector<std::pair<int, const char*>> kGainLines = {{7, "20000"},  {10, "10000"}, {12, "1500"},
                                                             {13, "12500"}, {14, "7500"},  {16, "7500"},
                                                             {18, "20000"}, {22, "8000"},  {25, "1500"}};
// Unlike With, this appends and never replaces. If a line were named twice, the check in
// LinesOfOneSale would take the later amount.
std::vector<std::pair<int, const char*>> Plus(std::vector<std::pair<int, const char*>> base,
                                              const std::vector<std::pair<int, const char*>>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}
// 50,000 less basis 20,000: ratio 0.6; 5,000 received this year, 10,000 before; the resale at 45,000.
const std::vector<std::pair<int, const char*>> kRelatedLines = {
    {7, "50000"},  {10, "20000"}, {13, "20000"}, {14, "30000"}, {16, "30000"},
    {18, "50000"}, {19, "0.6"},   {22, "5000"},  {24, "3000"},  {25, "1000"}};
const std::vector<std::pair<int, const char*>> kResaleLines = {
    {32, "45000"}, {33, "15000"}, {34, "30000"}, {35, "18000"}};

// Must stay below kGainSale, kRelated and the line lists: they are built at run time in the order
// they stand in the file, and a table placed above them would copy vectors that do not exist yet.
const LineCase kLineCases[] = {
    // Debts of 25,000 over the basis of 20,000: 5,000 is line 17, a payment in the year of sale only.
    {"debts above the basis, sold in the tax year",
     {{"D416", "50000"}, {"D417", "25000"}, {"D418", "20000"}, {"C154", "061595"}, {"D422", "4000"}},
     {{7, "25000"},
      {10, "20000"},
      {13, "20000"},
      {14, "30000"},
      {16, "30000"},
      {17, "5000"},
      {18, "30000"},
      {19, "1"},
      {20, "5000"},
      {22, "9000"},
      {24, "9000"},
      {26, "9000"}}},
    {"the same sale made the year before",
     {{"D416", "50000"}, {"D417", "25000"}, {"D418", "20000"}, {"C154", "061594"}, {"D422", "4000"}},
     {{7, "25000"},
      {10, "20000"},
      {13, "20000"},
      {14, "30000"},
      {16, "30000"},
      {17, "5000"},
      {18, "30000"},
      {19, "1"},
      {22, "4000"},
      {24, "4000"},
      {26, "4000"}}},
    {"the same sale with no date sold",
     {{"D416", "50000"}, {"D417", "25000"}, {"D418", "20000"}, {"D422", "4000"}},
     {{7, "25000"},
      {10, "20000"},
      {13, "20000"},
      {14, "30000"},
      {16, "30000"},
      {17, "5000"},
      {18, "30000"},
      {19, "1"},
      {22, "4000"},
      {24, "4000"},
      {26, "4000"}}},
    // 7,500 / 20,000 = 0.375; 8,000 x 0.375 = 3,000, less line 25.
    {"computed ratio", kGainSale, Plus(kGainLines, {{19, "0.375"}, {24, "3000"}, {26, "1500"}})},
    {"an entered 40 percent overrides the ratio", With(kGainSale, {{"C156", "40"}}),
     Plus(kGainLines, {{19, "0.4"}, {24, "3200"}, {26, "1700"}})},
    {"no gain and no percentage: no income",
     {{"D416", "10000"}, {"D418", "12000"}, {"D422", "4000"}},
     {{7, "10000"}, {10, "12000"}, {13, "12000"}, {14, "-2000"}, {22, "4000"}}},
    {"no gain but an entered 25 percent",
     {{"D416", "10000"}, {"D418", "12000"}, {"D422", "4000"}, {"C156", "25"}},
     {{7, "10000"},
      {10, "12000"},
      {13, "12000"},
      {14, "-2000"},
      {19, "0.25"},
      {22, "4000"},
      {24, "1000"},
      {26, "1000"}}},
    // 53,000 / 70,000 = 0.757142857...: line 19 shows 0.7571, line 24 takes the whole ratio: 30,000 x it is
    // 22,714.29 (at 0.7571 it would be 22,713).
    {"line 24 at the whole ratio, line 19 to four places",
     {{"A100", "3"},
      {"D416", "100000"},
      {"D417", "30000"},
      {"D418", "60000"},
      {"D419", "20000"},
      {"D420", "5000"},
      {"D421", "2000"},
      {"D422", "30000"},
      {"D424", "2000"},
      {"C154", "061595"}},
     {{7, "70000"},
      {10, "40000"},
      {12, "2000"},
      {13, "47000"},
      {14, "53000"},
      {16, "53000"},
      {18, "70000"},
      {19, "0.7571"},
      {22, "30000"},
      {24, "22714"},
      {25, "2000"},
      {26, "20714"}}},
    {"related party resold, code 3", With(kRelated, {{"A100", "3"}}),
     Plus(kRelatedLines, Plus(kResaleLines, {{26, "2000"}, {36, "1000"}, {37, "17000"}}))},
    {"related party resold, code blank", kRelated,
     Plus(kRelatedLines, Plus(kResaleLines, {{26, "2000"}, {36, "1000"}, {37, "17000"}}))},
    // A capital sale keeps line 25 in line 26 and the resale's whole gain in line 37.
    {"related party resold, code 2", With(kRelated, {{"A100", "2"}}),
     Plus(kRelatedLines, Plus(kResaleLines, {{26, "3000"}, {37, "18000"}}))},
    {"related party resold, code 1", With(kRelated, {{"A100", "1"}}),
     Plus(kRelatedLines, Plus(kResaleLines, {{26, "3000"}, {37, "18000"}}))},
    {"related party resold but an exception applies", With(kRelated, {{"A100", "3"}, {"A104", "Y"}}),
     Plus(kRelatedLines, {{26, "2000"}})},
    {"related party that did not resell", With(kRelated, {{"A100", "3"}, {"A103", ""}}),
     Plus(kRelatedLines, {{26, "2000"}})},
    {"resold by a party that is not related", With(kRelated, {{"A100", "3"}, {"A99", "N"}}),
     Plus(kRelatedLines, {{26, "2000"}})},
    // Line 25 of 20,000 leaves no line 26; line 36 is lowered to line 35.
    {"ordinary part above the resale's gain",
     With(kRelated, {{"A100", "3"}, {"D424", "20000"}}),
     {{7, "50000"},
      {10, "20000"},
      {13, "20000"},
      {14, "30000"},
      {16, "30000"},
      {18, "50000"},
      {19, "0.6"},
      {22, "5000"},
      {24, "3000"},
      {25, "20000"},
      {32, "45000"},
      {33, "15000"},
      {34, "30000"},
      {35, "18000"},
      {36, "18000"}}},
    // The lesser of the related party's price and the contract price: 50,000 - 15,000 = 35,000 x 0.6.
    {"contract price below the resale price", With(kRelated, {{"A100", "3"}, {"D1299", "60000"}}),
     Plus(kRelatedLines, {{26, "2000"},
                          {32, "50000"},
                          {33, "15000"},
                          {34, "35000"},
                          {35, "21000"},
                          {36, "1000"},
                          {37, "20000"}})},
};

// Goes through all the slots and not just the lines a case names, so an amount turning up on a
// line that should be empty fails too.
TEST_F(Form6252, LinesOfOneSale) {
  for (const LineCase& c : kLineCases) {
    Compute(c.fields);
    for (const auto& [line, offset] : kLineSlots) {
      std::string expected = "0";
      for (const auto& [l, amount] : c.lines) {
        // No break here: the whole list is searched and the last match counts.
        if (l == line) expected = amount;
      }
      EXPECT_EQ(A(kG + offset), Amount(expected))
          << c.name << ": line " << line << " expected " << expected << "; lines:" << Lines();
    }
  }
}

TEST_F(Form6252, CodesOnLine26) {
  const Fields sale = {{"D416", "10000"}, {"D422", "10000"}, {"D424", "1000"}};
  const std::pair<const char*, int> kCases[] = {{"", 9000},  {"1", 10000}, {"2", 10000},
                                                {"3", 9000}, {"4", 9000},  {"X", 9000}};
  for (const auto& [code, line26] : kCases) {
    Compute(With(sale, {{"A100", code}}));
    EXPECT_EQ(A(kG + 14), rt::Currency::FromInt(line26)) << "code \"" << code << "\"";
  }
}

// An individual return must pass through both entry points untouched. The 5 is there because a
// slot that was cleared by mistake could not be told from one that was 0 all along.
TEST_F(Form6252, OtherReturnTypesLeaveTheSlotsAlone) {
  Fresh();
  M().cb.ReturnTypeLetter = "I";
  A(kG) = rt::Currency::FromInt(5);
  Set("D416", "10000");
  CALC625B::ComputeForm6252(M());
  CALC625B::PostInstallmentSales(M());
  EXPECT_EQ(A(kG), rt::Currency::FromInt(5));
}

// Posting: one sale of 10,000 received in full with 1,000 of ordinary income under the recapture rules.
struct PostCase {
  // The code goes in A100, the two dates in C153 and C154 as month, day and two-digit year. An
  // empty text leaves the field blank.
  const char* code;
  const char* acquired;
  const char* sold;
  // Expected amounts of G+21 to G+24 and then G+26. G+25 has no member, since it is 0 in every
  // case.
  int shortCapital, longCapital, ordinary, section1231, recaptureOrdinary;
};
// The dates decide between short and long term only for a blank or unknown code. Codes 1 and 2 are
// given dates that point the other way, 366 days for short and 365 for long, to show that the code
// wins.
const PostCase kPostCases[] = {
    {"", "010195", "010196", 9000, 0, 0, 0, 1000},  // 365 days: short
    {"", "010195", "010296", 0, 9000, 0, 0, 1000},  // 366 days: long
    {"", "", "", 9000, 0, 0, 0, 1000},              // no dates: 0 days
    {"1", "010195", "010296", 10000, 0, 0, 0, 0},
    {"2", "010195", "010196", 0, 10000, 0, 0, 0},
    {"3", "010195", "010196", 0, 0, 0, 9000, 1000},
    {"4", "010195", "010196", 0, 0, 9000, 0, 1000},
    {"X", "010195", "010296", 0, 9000, 0, 0, 1000},  // a code naming nothing goes as a blank one
};

class InstallmentPosting : public test::StageReturnTest {
 protected:
  // Does not call Fresh, so amounts a test has put in the slots beforehand are still there when
  // posting starts. A test that loops over cases has to call Fresh itself.
  void Post(const std::string& records) {
    M().cb.ReturnTypeLetter = "P";
    DataFile(3, kSaleLayout);
    Load(records);
    CALC625B::PostInstallmentSales(M());
  }
  std::string Totals() {
    std::string s;
    for (int k = 21; k <= 26; ++k) s += " G+" + std::to_string(k) + "=" + rt::Str(A(kG + k));
    return s;
  }
};

TEST_F(InstallmentPosting, TargetByCode) {
  for (const PostCase& c : kPostCases) {
    Fresh();
    Post(std::string("record 3: D416=\"10000\" D422=\"10000\" D424=\"1000\" A100=\"") + c.code +
         "\" C153=\"" + c.acquired + "\" C154=\"" + c.sold + "\"\n");
    // In slot order from G+21, so expected[k - 21] belongs to G+k; the fixed 0 in fifth place is
    // G+25.
    const int expected[] = {c.shortCapital, c.longCapital, c.ordinary, c.section1231, 0, c.recaptureOrdinary};
    for (int k = 21; k <= 26; ++k) {
      EXPECT_EQ(A(kG + k), rt::Currency::FromInt(expected[k - 21]))
          << "code \"" << c.code << "\" " << c.acquired << "-" << c.sold << ": G+" << k << ";" << Totals();
    }
    // Posting works out the lines of each sale but must not leave them behind: the form's own
    // slots end at 0.
    for (int k = 0; k <= 20; ++k) EXPECT_EQ(A(kG + k), rt::Currency::FromInt(0)) << "line slot G+" << k;
  }
}

// Three sales posted together, so totals must add up across records: G+22 is 3,000 + 18,000 from
// one sale, and G+26 is 2,000 from the first plus 1,500 from the third.
TEST_F(InstallmentPosting, SeveralSalesClearedAndPostedTheSameOnEachRun) {
  // A leftover 99 in every slot, also in 237 and 392, makes any slot that is not reset before
  // adding show up, for example G+21 as 1,799.
  for (int k = 0; k <= 26; ++k) A(kG + k) = rt::Currency::FromInt(99);
  A(237) = rt::Currency::FromInt(99);
  A(392) = rt::Currency::FromInt(99);
  // Related code 3 in the adjustment: 26 = 2,000 and 37 = 17,000 to section 1231, 25 + 36 = 2,000 ordinary,
  // adjustment 30,000 - 2,000 - 17,000. Related code 2: 3,000 + 18,000 long-term. Blank code at 40 percent,
  // held 364 days: 1,700 short-term, 1,500 ordinary.
  const std::string records =
      "record 3: A99=\"Y\" A100=\"3\" A101=\"Y\" A103=\"Y\" D416=\"50000\" D418=\"20000\" D422=\"5000\" "
      "D423=\"10000\" D424=\"1000\" D1299=\"45000\" D1300=\"50000\"\n"
      "record 3: A99=\"Y\" A100=\"2\" A103=\"Y\" D416=\"50000\" D418=\"20000\" D422=\"5000\" D423=\"10000\" "
      "D424=\"1000\" D1299=\"45000\" D1300=\"50000\"\n"
      "record 3: C153=\"010195\" C154=\"123195\" C156=\"40\" D416=\"20000\" D418=\"12000\" D419=\"2000\" "
      "D420=\"1000\" D421=\"1500\" D422=\"8000\" D424=\"1500\"\n";
  // The second run starts from the totals of the first. Without clearing, G+21 would go from 1,700
  // to 3,400.
  for (int run = 1; run <= 2; ++run) {
    Post(records);
    const int expected[] = {1700, 21000, 0, 19000, 0, 3500};
    for (int k = 21; k <= 26; ++k)
      EXPECT_EQ(A(kG + k), rt::Currency::FromInt(expected[k - 21])) << "run " << run << Totals();
    for (int k = 0; k <= 20; ++k)
      EXPECT_EQ(A(kG + k), rt::Currency::FromInt(0)) << "run " << run << " G+" << k;
    // Of the three sales only the first has A101 set, and only its gain is in the adjustment:
    // 30,000 - 2,000 - 17,000 = 11,000.
    EXPECT_EQ(A(392), rt::Currency::FromInt(11000)) << "run " << run;
    EXPECT_EQ(A(237), rt::Currency::FromInt(0)) << "run " << run;
  }
  EXPECT_EQ(M().cb.CurrentDataFile, 0);
}

// The table names files that this test does not write. The old 5 in G+24 must still be cleared, so
// a return without sales keeps no total from an earlier run.
TEST_F(InstallmentPosting, MissingDataFileLeavesTotalsAtZero) {
  M().cb.ReturnTypeLetter = "P";
  M().cb.CurrentDataFile = 7;
  A(kG + 24) = rt::Currency::FromInt(5);
  Load("DataFileTable(3).Layout = \"NONE.LAY\"\nDataFileTable(3).Data = \"NONE.D03\"\n");
  CALC625B::PostInstallmentSales(M());
  EXPECT_EQ(A(kG + 24), rt::Currency::FromInt(0));
  // The number of the current data file must be the same after posting as before, even when file 3
  // cannot be read.
  EXPECT_EQ(M().cb.CurrentDataFile, 7);
}

// The bases of each return type as the form's table gives them.
struct TypeCase {
  // Bases from which the test builds its names: g for slots, f, d and a for fields of classes D, C
  // and A. For the partnership a = 99 gives A99, A100, A101 and A103, and f = 416 gives D416, D422
  // and D424, as in kSaleLayout.
  const char* type;
  int g, f, d, a, file, adjustment, cleared, relatedPrice, contractPrice;
  // False where an amount already in the adjustment slot is kept and added to.
  bool clearsAdjustment;
};
// The F row differs in more than its bases: its two resale price fields are 1148 and 1149, and its
// adjustment slot is not cleared.
const TypeCase kTypes[] = {
    {"C", 701, 362, 177, 93, 1, 912, 637, 1299, 1300, true},
    {"S", 536, 353, 127, 84, 3, 649, 496, 1299, 1300, true},
    {"P", 288, 416, 153, 99, 3, 392, 237, 1299, 1300, true},
    {"F", 661, 1139, 76, 219, 2, 1505, 630, 1148, 1149, false},
};

TEST_F(InstallmentPosting, BasesOfEachReturnType) {
  for (const TypeCase& t : kTypes) {
    Fresh();
    M().cb.ReturnTypeLetter = t.type;
    A(t.cleared) = rt::Currency::FromInt(77);
    // The 5 tells clearing from adding: 2,000 if the slot is reset first, 2,005 if not.
    A(t.adjustment) = rt::Currency::FromInt(5);
    auto name = [](char cls, int n) { return std::string(1, cls) + std::to_string(n); };
    // The layout has the date sold, but the record gives it no value, so the sale is undated.
    DataFile(t.file, {name('A', t.a), name('A', t.a + 1), name('A', t.a + 2), name('A', t.a + 4),
                      name('C', t.d + 1), name('D', t.f), name('D', t.f + 6), name('D', t.f + 8),
                      name('D', t.relatedPrice), name('D', t.contractPrice)});
    // Code 3, related and resold: ratio 1, line 24 = 4,000, 26 = 3,000; resale 10,000 - 4,000 = 6,000,
    // 36 = 1,000, 37 = 5,000.
    const std::string record =
        "record " + std::to_string(t.file) + ": " + name('A', t.a) + "=\"Y\" " + name('A', t.a + 1) +
        "=\"3\" " + name('A', t.a + 2) + "=\"Y\" " + name('A', t.a + 4) + "=\"Y\" " + name('D', t.f) +
        "=\"10000\" " + name('D', t.f + 6) + "=\"4000\" " + name('D', t.f + 8) + "=\"1000\" " +
        name('D', t.relatedPrice) + "=\"10000\" " + name('D', t.contractPrice) + "=\"10000\"\n";
    Load(record);
    CALC625B::PostInstallmentSales(M());
    EXPECT_EQ(A(t.g + 24), rt::Currency::FromInt(8000)) << t.type;
    EXPECT_EQ(A(t.g + 26), rt::Currency::FromInt(2000)) << t.type;
    EXPECT_EQ(A(t.cleared), rt::Currency::FromInt(0)) << t.type;
    // 10,000 - 3,000 - 5,000; the fiduciary's slot is not cleared first.
    EXPECT_EQ(A(t.adjustment), rt::Currency::FromInt(t.clearsAdjustment ? 2000 : 2005)) << t.type;
  }
}

}  // namespace
}  // namespace taxsuite
