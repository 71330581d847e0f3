#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Stage1Fixture.h"
#include "TestSupport.h"
#include "prep_stage1/C00PREP1.h"
#include "prep_stage1/P00PREP1.h"
#include "prep_stage1/S00PREP1.h"
#include "prep_stage1/SCHDSUPP.h"
#include "shared/ItemList.h"
#include "shared/SUPPINFO.h"

namespace taxsuite {
namespace {

using test::Field;

struct Sale {
  std::string description, acquired, sold, price, cost;
  char term = ' ';
};

// A list-53 record of the capital-sale layout; the chain pointers are set by WriteSales.
ItemList::ItemRecord SaleRecord(const Sale& s) {
  ItemList::ItemRecord r;
  r.SetListNumber(SCHDSUPP::kCapitalSalesList);
  r.SetTextAt(21, 20, s.description);
  r.SetTextAt(41, 6, s.acquired);
  r.SetTextAt(47, 6, s.sold);
  r.SetTextAt(53, 7, s.price);
  r.SetTextAt(60, 7, s.cost);
  r.SetByteAt(67, static_cast<uint8_t>(s.term));
  return r;
}

// SAMPLE.OVF with the sales chained in order as list 53, and its index.
void WriteSales(const std::vector<Sale>& sales) {
  std::string bytes;
  for (std::size_t i = 0; i < sales.size(); ++i) {
    ItemList::ItemRecord r = SaleRecord(sales[i]);
    r.SetNext(i + 1 < sales.size() ? static_cast<int32_t>(i + 2) : 0);
    r.SetPrevious(static_cast<int32_t>(i));
    bytes.append(r.Bytes().begin(), r.Bytes().end());
  }
  test::WriteFile("SAMPLE.OVF", bytes);
  std::string index;
  for (int list = 1; list <= ItemList::kLastList; ++list)
    index +=
        ItemList::IndexLine(list == SCHDSUPP::kCapitalSalesList && !sales.empty() ? 1 : 0, {}, {}) + "\r\n";
  test::WriteFile("SAMPLE.LST", index);
}

Sale Short(int n) {
  return {"SHORT " + std::to_string(n), "010595", "020595", std::to_string(100 * n), "50", 'S'};
}
Sale Long(int n) {
  return {"LONG " + std::to_string(n), "010590", "020595", "900", std::to_string(n), 'L'};
}

// The six fields of a sale on the form, from field k.
void ExpectRow(const Machine& m, int k, const std::vector<std::string>& fields, const std::string& what) {
  for (std::size_t i = 0; i < fields.size(); ++i)
    EXPECT_EQ(m.cb.FormLines(k + static_cast<int>(i)), fields[i])
        << what << ", field " << k + static_cast<int>(i);
}

using ScheduleDTest = test::Stage1Test;

TEST(CapitalSale, TermByCodeElseByDates) {
  struct Case {
    const char* acquired;
    const char* sold;
    char term;
    bool isLong;
  };
  const Case kCases[] = {
      {"010195", "010196", ' ', false},  // 365 days
      {"010195", "010296", ' ', true},   // 366 days
      {"      ", "010296", ' ', false},  // no date acquired
      {"010190", "      ", ' ', false}, {"010190", "123195", 'S', false},
      {"060195", "070195", 'L', true},  {"010190", "123195", 's', true},  // a lower-case code is no code
  };
  for (const Case& c : kCases) {
    const SCHDSUPP::CapitalSale sale(SaleRecord({"X", c.acquired, c.sold, "1", "1", c.term}));
    EXPECT_EQ(sale.IsLongTerm(), c.isLong) << c.acquired << " to " << c.sold << " code '" << c.term << "'";
  }
}

TEST_F(ScheduleDTest, CorporationFillsEightShortAndSevenLongRowsWithoutStatement) {
  std::vector<Sale> sales;
  for (int n = 1; n <= 7; ++n) sales.push_back(Long(n));
  for (int n = 1; n <= 8; ++n) sales.push_back(Short(n));
  WriteSales(sales);
  Amount(112, "8");
  Amount(113, "7");
  Page("20D", 1);
  EXPECT_EQ(Run(C00PREP1::Main), "NATFORMS.exe");
  ExpectRow(m, 3, {Field("SHORT 1", 20), "01/05/95", "02/05/95", "100    ", "50     ", "50"}, "short 1");
  ExpectRow(m, 45, {Field("SHORT 8", 20), "01/05/95", "02/05/95", "800    ", "50     ", "750"}, "short 8");
  ExpectRow(m, 55, {Field("LONG 1", 20), "01/05/90", "02/05/95", "900    ", "1      ", "899"}, "long 1");
  ExpectRow(m, 91, {Field("LONG 7", 20), "01/05/90", "02/05/95", "900    ", "7      ", "893"}, "long 7");
  EXPECT_EQ(m.cb.FormLines(51), "");
  EXPECT_EQ(m.cb.FormLines(97), "");
  EXPECT_FALSE(std::filesystem::exists("STMT.PRN") && !test::ReadFile("STMT.PRN").empty());
  EXPECT_EQ(test::ReadFile("SAMPLE.OVF").size(), 15u * 150u);  // written back, unchanged in size
}

// Nine short-term sales overflow the eight rows: the note and the total go onto the form, the sales onto
// the statement; the long-term sale stays on the form.
TEST_F(ScheduleDTest, CorporationShortTermOverflowPrintsTheStatement) {
  WriteSales({
      {"STOCK A", "010295", "030195", "1500", "1000"},
      {"STOCK B", "020195", "040195", "2500", "3000"},
      {"LAND", "010190", "060195", "50000", "20000"},
      {"STOCK C", "030195", "050195", "12345", "10000"},
      {"STOCK D", "VARIES", "060195", "800", "200", 'S'},
      {"STOCK E", "040195", "070195", "100", "100"},
      {"STOCK F", "050195", "080195", "999999", "1"},
      {"STOCK G", "060195", "090195", "50", "75"},
      {"STOCK H", "070195", "100195", "1000", "0"},
      {"STOCK I", "080195", "110195", "10", "5"},
  });
  const std::string before = test::ReadFile("SAMPLE.OVF");
  Amount(112, "9");
  Amount(113, "1");
  Amount(103, "1003923");  // the short-term gains: 500 - 500 + 2345 + 600 + 0 + 999998 - 25 + 1000 + 5
  Page("20D", 1);
  Run(C00PREP1::Main);
  std::map<int, std::string> lines = {{3, "See Stmt. A"}, {8, "1003923"}};
  const std::vector<std::string> land = {Field("LAND", 20), "01/01/90", "06/01/95",
                                         "50000  ",         "20000  ",  "30000"};
  for (std::size_t i = 0; i < land.size(); ++i) lines[55 + static_cast<int>(i)] = land[i];
  EXPECT_TRUE(LinesAre(lines));
  EXPECT_TRUE(
      test::SameLines(test::GoldenLines("prep_stage1/SCHDSHORT.PRN"), test::PrintedLines("STMT.PRN")));
  EXPECT_EQ(test::ReadFile("SAMPLE.OVF"), before);
  EXPECT_EQ(m.cb.CurrentChannel, 1);
  EXPECT_EQ(m.cb.PrintChannelTable(1).OpenFlag(), 0);
}

TEST_F(ScheduleDTest, BothTermsOverflowPlaceNoSaleAndPrintShortFirst) {
  std::vector<Sale> sales;
  for (int n = 1; n <= 6; ++n) {
    sales.push_back(Long(n));
    sales.push_back(Short(n));
  }
  WriteSales(sales);
  Amount(340, "6");
  Amount(341, "6");
  Amount(84, "1800");
  Amount(85, "-21.5");
  Page("65D", 1);
  Run(P00PREP1::Main);
  EXPECT_TRUE(LinesAre({{3, "See Stmt. A"}, {8, "1800"}, {37, "See Stmt. A"}, {42, "-21.5"}}));
  const std::string printed = test::ReadFile("STMT.PRN");
  const std::size_t shortAt = printed.find("Line 1 - Short-Term Capital Gains and Losses");
  const std::size_t longAt = printed.find("Line 6 - Long-Term Capital Gains and Losses");
  ASSERT_NE(shortAt, std::string::npos);
  ASSERT_NE(longAt, std::string::npos);
  EXPECT_LT(shortAt, longAt);
  EXPECT_LT(printed.find("SHORT 6"), longAt);
  EXPECT_GT(printed.find("LONG 1"), longAt);
}

// A count slot at the limit while the list holds one sale more: the term's rows stop at the limit, the sale
// past them goes nowhere (before, it ran into the other term's fields), and the message line names the slot.
TEST_F(ScheduleDTest, EachTermStopsAtItsOwnRows) {
  struct Case {
    const char* what;
    void (*program)(Machine&);
    const char* code;
    int shortSales, longSales;
    int shortSlot, longSlot;
    const char *shortCount, *longCount;
    std::vector<std::pair<int, std::string>> lines;  // field and its description, "pre" when left alone
    const char* message;
  };
  const Case kCases[] = {
      // Short rows from 3, six fields each, five of them: 3 to 32; the long term's first field is 37.
      {"partnership, six short-term sales for five rows",
       P00PREP1::Main,
       "65D",
       6,
       1,
       340,
       341,
       "5",
       "1",
       {{27, Field("SHORT 5", 20)}, {33, "pre"}, {36, "pre"}, {37, Field("LONG 1", 20)}, {41, "1      "}},
       " Schedule D short term: 6 sales, 5 rows; AmountsArray(340) = 5 "},
      // Long rows from 44, six of them: 44 to 79.
      {"S corporation, seven long-term sales for six rows",
       S00PREP1::Main,
       "20SD",
       1,
       7,
       700,
       701,
       "1",
       "6",
       {{3, Field("SHORT 1", 20)}, {74, Field("LONG 6", 20)}, {80, "pre"}, {85, "pre"}},
       " Schedule D long term: 7 sales, 6 rows; AmountsArray(701) = 6 "},
  };
  for (const Case& c : kCases) {
    Fresh();
    std::vector<Sale> sales;
    // The long-term sales first, so that a stray short-term sale would write over them.
    for (int n = 1; n <= c.longSales; ++n) sales.push_back(Long(n));
    for (int n = 1; n <= c.shortSales; ++n) sales.push_back(Short(n));
    WriteSales(sales);
    Amount(c.shortSlot, c.shortCount);
    Amount(c.longSlot, c.longCount);
    for (int k = 1; k <= test::kLastFormLine; ++k) m.cb.FormLines(k) = "pre";
    m.rt.Screen().Clear();
    Page(c.code, 1);
    Run(c.program);
    for (const auto& [k, text] : c.lines) EXPECT_EQ(m.cb.FormLines(k), text) << c.what << ", field " << k;
    const std::string row24 = m.rt.Screen().RowText(24);
    EXPECT_NE(row24.find(c.message), std::string::npos) << c.what << ": " << row24;
    EXPECT_TRUE(!std::filesystem::exists("STMT.PRN") ||
                test::ReadFile("STMT.PRN").find("Schedule D") == std::string::npos)
        << c.what << ": no statement";
  }
}

TEST_F(ScheduleDTest, StatementStartsOnANewPageWhenFewerThanEightLinesAreLeft) {
  WriteSales({Short(1), Short(2)});
  SUPPINFO::NewPage(m);
  StartPage(45);  // 51 lines: 7 left before line 58
  SCHDSUPP::PrintScheduleDStatement(m, "Line 1 - Short-Term Capital Gains and Losses", false);
  const std::vector<std::string> lines = test::PrintedLines("STMT.PRN");
  std::size_t footer = 0, heading = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("Continued on Page 2") != std::string::npos) footer = i;
    if (lines[i].rfind("Schedule D", 0) == 0) heading = i;
  }
  ASSERT_GT(footer, 0u);
  EXPECT_GT(heading, footer);
  EXPECT_NE(lines[heading - 2].find("*****"), std::string::npos);  // under the new page's heading
}

TEST_F(ScheduleDTest, MissingListFileLeavesTheNoteAndTotalAlone) {
  Amount(700, "7");
  Amount(104, "12");
  Page("20SD", 1);
  EXPECT_EQ(Run(S00PREP1::Main), "NATFORMS.Exe");
  EXPECT_TRUE(LinesAre({{3, "See Stmt. A"}, {8, "12"}}));
  EXPECT_TRUE(!std::filesystem::exists("STMT.PRN") || test::ReadFile("STMT.PRN").empty());
  EXPECT_FALSE(std::filesystem::exists("SAMPLE.OVF"));
}

}  // namespace
}  // namespace taxsuite
