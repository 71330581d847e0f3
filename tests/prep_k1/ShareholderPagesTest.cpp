/*
 * Runs the shareholder K-1 pages 3 to 6, 8 and 9 on small made-up returns and checks the form
 * elements, the skip flag, the statement file and the scratch file. Start sets up the return, and
 * Page prepares one page for one shareholder. Pages 8 and 9 need Page1 of that shareholder first,
 * because it works out the property shares and leaves them in K18825.$$$. The last shareholder
 * takes remainders where the others take rounded percentages, so the order of shareholders matters
 * too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ShareholderReturn.h"
#include "StatementLines.h"
#include "prep_k1/OwnerAllocation.h"
#include "runtime/FormatUsing.h"

namespace taxsuite {
namespace {

namespace fs = std::filesystem;
using rt::Currency;

struct LineCase {
  int element;
  const char* text;
};

// Adds table checks and statement readers to the shareholder fixture, whose default return has
// shareholder 1 at 60 % and shareholder 2 at 40 %.
class ShareholderPagesTest : public test::ShareholderK1Test {
 protected:
  void Expect(const std::vector<LineCase>& cases, const std::string& label) {
    for (const LineCase& c : cases) EXPECT_EQ(Line(c.element), c.text) << label << ": element " << c.element;
  }
  std::vector<std::string> StatementLines() const {
    std::vector<std::string> lines = test::DosLines(test::ReadFile("SKSTMT.TXT"));
    // Trailing blanks go, so that a search for a line's end can name the amount itself, as in "
    // 97.".
    for (std::string& line : lines) line = Text::RTrim(line);
    return lines;
  }
  static int Count(const std::vector<std::string>& lines, const std::string& start, const std::string& end) {
    return test::CountLines(lines, start, end);
  }
};

// Corporation amounts of pages 3 (slots 880 to 888) and 4 (900 to 919) with data for both pages.
constexpr const char* kPageAmounts =
    "D264 = \"x\"\nAmountsArray(880) = 1001\nAmountsArray(881) = -501\nAmountsArray(888) = 10\n"
    "AmountsArray(889) = 400.25\nAmountsArray(405) = 1\nAmountsArray(900) = 100\nAmountsArray(904) = 50\n"
    "AmountsArray(912) = -5\nAmountsArray(919) = 1.5\nA68 = \"Y\"\nA71 = \"Y\"\n";

TEST_F(ShareholderPagesTest, Pages3And4ShareTheCorporationAmounts) {
  // skip is the expected SkipPageFlag: 0 for a page to print, -1 for one to leave out. An empty
  // text in lines means the element must stay blank.
  struct Case {
    const char* label;
    const char* extra;
    int16_t page;
    int16_t shareholder;
    int16_t skip;
    std::vector<LineCase> lines;
  };
  // A left-out page is not the same as an untouched one: the "S" flag leaves even the
  // shareholder's number and label blank, while a page without data has them filled in and is
  // still skipped. In the remainder case element 3 comes from slot 889 and keeps its cents,
  // 400.25; the shares are whole dollars.
  const Case kCases[] = {
      // 60 %: 600.6 -> 601, -300.6 -> -301 (halves up), 0, 6.
      {"page 3",
       "",
       3,
       1,
       0,
       {{3, "601"}, {5, "-301"}, {8, "0"}, {20, "6"}, {2, "111-11-1111"}, {40, "Shareholder #1"}}},
      // The remainder shareholder prints its slots as they stand.
      {"page 3 remainders", "AmountsArray(1356) = 2\n", 3, 2, 0, {{3, "400.25"}, {5, "0"}, {2, " 22222222"}}},
      // Slot 1358 = 1: no remainders, the plain share 1,001 x .4 = 400.4.
      {"page 3 no remainders", "AmountsArray(1356) = 2\nAmountsArray(1358) = 1\n", 3, 2, 0, {{3, "400"}}},
      {"page 3 not printed", "FormPrintFlags(179) = \"S\"\n", 3, 1, -1, {{3, ""}, {2, ""}, {40, ""}}},
      {"page 3 without data",
       "D264 = \" \"\n",
       3,
       1,
       -1,
       {{3, ""}, {2, "111-11-1111"}, {40, "Shareholder #1"}}},
      // Amounts 1, 5, 13 and 20 land in 23, 35, 55 and 63: 60, 30, -3, .9 -> 1.
      {"page 4",
       "",
       4,
       1,
       0,
       {{23, "60"},
        {35, "30"},
        {55, "-3"},
        {63, "1"},
        {4, "(Recovery)"},
        {5, ""},
        {8, "(Reduced)"},
        {64, "Shareholder #1"}}},
      {"page 4 with slot 432", "AmountsArray(432) = 1\n", 4, 1, -1, {{23, ""}, {4, ""}, {2, "111-11-1111"}}},
  };
  for (const Case& c : kCases) {
    // The case's own settings come after the shared ones so that they win: the blank D264 replaces
    // the "x" that gives page 3 its data.
    Start(std::string(kPageAmounts) + c.extra);
    Page(c.page, c.shareholder);
    EXPECT_EQ(m->cb.SkipPageFlag, c.skip) << c.label;
    Expect(c.lines, c.label);
  }
}

TEST_F(ShareholderPagesTest, Form8271PagesTakeTheEntriesOfTheirOwnFields) {
  // The two entries use separate field groups, H107 with D567 and D568, then H110 with D573 and
  // D574. Distinct texts make a mix-up between the groups visible.
  const std::string entries =
      "TickedForms(2).FormLine = \"    8271   Tax shelter registration\"\nTickedForms(2).Tick = 251\n"
      "H107 = \"shelter A\"\nD567 = \"reg A\"\nD568 = \"num A\"\n"
      "H110 = \"shelter B\"\nD573 = \"reg B\"\nD574 = \"num B\"\n";
  Start(entries);
  Page(5, 1);
  EXPECT_EQ(m->cb.SkipPageFlag, 0);
  Expect(
      {{4, "shelter A"}, {5, "reg A"}, {6, "num A"}, {7, "shelter B"}, {8, "reg B"}, {9, "num B"}, {10, ""}},
      "page 5");
  // Compared with FormLines directly because the trailing blanks are part of the expected value.
  EXPECT_EQ(m->cb.FormLines(34), "Shareholder #1     ");
  Page(6, 1);  // two entries: page 6 needs 11
  EXPECT_EQ(m->cb.SkipPageFlag, -1);
  // Element 4 held "shelter A" on page 5, so this also shows that nothing of that page carries
  // over.
  EXPECT_EQ(Line(4), "");

  // The same entries with the page switched off: having data does not override the flag, and the
  // label in element 34 stays blank as well.
  Start(entries + "FormPrintFlags(199) = \"S\"\n");
  Page(5, 1);
  EXPECT_EQ(m->cb.SkipPageFlag, -1);
  EXPECT_EQ(Line(4), "");
  EXPECT_EQ(Line(34), "");
}

// One property: rents 1,000, other expenses 162 itemised as 101 and 61.
constexpr const char* kItemisedProperty =
    "record 1: D411=\"1000\" D423=\"162\" A92=\"Y\" E36=\"Supplies\" D463=\"101\" E37=\"Fees\" D464=\"61\" "
    "H57=\"Duplex\" H58=\"Springfield\"\n";

TEST_F(ShareholderPagesTest, Page8ShowsTheShareholdersFiguresAndTheLine15Statement) {
  // The nine digits come out in element 94 with a hyphen after the second, unlike the 3-2-4
  // grouping of element 2.
  Start("D426 = \"361234567\"\n", kItemisedProperty);
  Page1(1);
  Page(8, 1);
  // 60 %: rents 600, other expenses 97.2 -> 97; the corporation's net 838 at 60 % 502.8 -> 503 = 600 - 97.
  Expect({{1, "Ann Able"},
          {2, "111-11-1111"},
          {3, "Duplex"},
          {4, "Springfield"},
          {11, "600"},
          {15, "0"},
          {63, "See Attached"},
          {64, "97"},
          {83, "97"},
          {87, "600"},
          {88, "97"},
          {89, "0"},
          {91, ""},
          {94, "36-1234567"},
          {99, "503"}},
         "shareholder 1");
  EXPECT_EQ(m->cb.FormLines(100), "#1     ");
  // The statement has to add up to this slot: its items round to 61 + 37 = 98, hence the
  // adjustment of -1 below.
  EXPECT_EQ(A(702), Currency::FromInt(97));
  EXPECT_EQ(m->cb.DataFileTable(1).OpenFlag(), 0);  // page 8 closes the property file
  // Items 101 x .6 = 60.6 -> 61 and 61 x .6 = 36.6 -> 37 against the shareholder's 97.
  auto lines = StatementLines();
  EXPECT_EQ(Count(lines, "Shareholder's Name:    Ann Able", ""), 1);
  EXPECT_EQ(Count(lines, "Shareholder's SSN/EIN: 111-11-1111", ""), 1);
  EXPECT_EQ(Count(lines, "Kind of property:      Duplex", ""), 1);
  EXPECT_EQ(Count(lines, "Supplies", " 61."), 1);
  EXPECT_EQ(Count(lines, "Fees", " 37."), 1);
  EXPECT_EQ(Count(lines, "Adjustment for Rounding/Special Allocation", " -1."), 1);
  EXPECT_EQ(Count(lines, "TOTAL", " 97."), 1);

  // The last shareholder: 400 and 65, slot 601's 20 as the first further item; line 2 is 838 + 20 less
  // shareholder 1's share of the net, 503: 355 = 400 - 65 + 20, so no rounding line.
  fs::remove("SKSTMT.TXT");
  // Has to follow shareholder 1's page 1, since the figures are what that left over: 1,000 - 600 =
  // 400 and 162 - 97 = 65. The items are plain 40 % shares, 40 + 24 = 64, so the statement needs
  // an adjustment of 1.
  Page1(2);
  Page(8, 2);
  Expect({{11, "400"}, {64, "65"}, {87, "400"}, {88, "65"}, {89, "20"}, {91, ""}, {92, ""}, {99, "355"}},
         "shareholder 2");
  lines = StatementLines();
  EXPECT_EQ(Count(lines, "Supplies", " 40."), 1);  // 40.4
  EXPECT_EQ(Count(lines, "Fees", " 24."), 1);      // 24.4
  EXPECT_EQ(Count(lines, "Adjustment for Rounding/Special Allocation", " 1."), 1);
}

std::string TenProperties() {
  std::string properties = kItemisedProperty;
  // Unlike the list built in the page 9 statement test, the nine further properties have rents
  // only.
  for (int k = 0; k < 9; ++k) properties += "record 1: D411=\"10\" H57=\"Lot\" H58=\"Elm St\"\n";
  return properties;
}

// Ten properties: page 9 shows 5 to 8 and one statement page of properties 9 and 10, labelled to (12);
// property 9 has other expenses of 10 (6 at 60 %), so its item statement follows the table's page.
TEST_F(ShareholderPagesTest, Page9ShowsProperties5To8AndTheRestOnAStatementPage) {
  std::string properties = kItemisedProperty;
  for (int k = 2; k <= 10; ++k) {
    properties += "record 1: D411=\"10\" H57=\"Lot\" H58=\"Elm St\"";
    // Property 9 spends as much as it earns, so its net is 0 while property 10 keeps 6, which
    // tells the two table columns apart.
    properties += k == 9 ? " D423=\"10\" E36=\"Repairs\" D463=\"10\"\n" : "\n";
  }
  Start("", properties);
  Page1(1);
  Page(9, 1);
  EXPECT_EQ(m->cb.SkipPageFlag, 0);
  Expect({{3, "Lot"}, {11, "6"}, {87, "Shareholder #1"}}, "page 9");
  EXPECT_EQ(A(648), Currency::FromInt(10));
  EXPECT_EQ(A(704), Currency::FromInt(1));
  const auto lines = StatementLines();
  EXPECT_EQ(Count(lines, "(9) Kind of property:. Lot", ""), 1);
  EXPECT_EQ(Count(lines, "(10) Kind of property:. Lot", ""), 1);
  EXPECT_EQ(Count(lines, "Location of property:.. Elm St", ""), 2);
  EXPECT_EQ(Count(lines, std::string(31, ' ') + "(9)        (10)        (11)        (12)", ""), 1);
  // A table cell is four blanks and an eight-character mask, after a label 25 wide. The rule
  // searched for below therefore starts at column 29.
  const std::string six = "    " + rt::FormatUsing("###,###.", Currency::FromInt(6));
  const std::string zero = "    " + rt::FormatUsing("###,###.", Currency{});
  EXPECT_EQ(Count(lines, "Gross Rents              " + six + six, ""), 1);
  EXPECT_EQ(Count(lines, "Other - See Attached     " + six + zero, ""), 1);
  EXPECT_EQ(Count(lines, "Total                    " + zero + six, ""), 1);  // 10 less 10, and 10
  // The table ends its own page, so the item statement starts under its heading without a footer.
  const auto rule =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("========") == 29; });
  // Must stop the test here: stepping past the end iterator on the next line would be undefined.
  ASSERT_NE(rule, lines.end());
  EXPECT_EQ(*std::next(rule), "\f");
  EXPECT_EQ(Count(lines, "Continued on Page", ""), 0);
  EXPECT_EQ(Count(lines, "Repairs", " 6."), 1);
  EXPECT_EQ(Count(lines, "TOTAL", " 6."), 1);
  EXPECT_EQ(lines.back(), "\f");          // the shareholder's statements end with a form feed
  EXPECT_TRUE(fs::exists("K18825.$$$"));  // not the last shareholder
}

// Page 9 ends the form set however it goes: the last shareholder's file goes, another's stays for its own
// pages.
TEST_F(ShareholderPagesTest, Page9OfTheLastShareholderDeletesTheScratchFileOnEveryPath) {
  // kept tells whether the scratch file must still exist after page 9.
  struct Case {
    const char* label;
    bool tenProperties;
    const char* extra;
    int16_t shareholder;
    int16_t skip;
    bool kept;
  };
  // The three shareholder 2 cases cover a printed page, a page with no properties to show and a
  // page switched off; the file must go in all three.
  const Case kCases[] = {
      {"ten properties", true, "", 2, 0, false},
      {"one property", false, "", 2, -1, false},
      {"not printed", true, "FormPrintFlags(200) = \"S\"\n", 2, -1, false},
      {"not the last shareholder", true, "", 1, 0, true},
  };
  for (const Case& c : kCases) {
    Start(c.extra, c.tenProperties ? TenProperties() : std::string(kItemisedProperty));
    Page1(c.shareholder);
    // Proves that page 1 made the file, so its absence later is the work of page 9.
    ASSERT_TRUE(fs::exists("K18825.$$$")) << c.label;
    Page(9, c.shareholder);
    EXPECT_EQ(m->cb.SkipPageFlag, c.skip) << c.label;
    EXPECT_EQ(fs::exists("K18825.$$$"), c.kept) << c.label;
    // Checked for skipped pages too: no path may leave the property file open or selected.
    EXPECT_EQ(m->cb.CurrentDataFile, 0) << c.label;
    EXPECT_EQ(m->cb.DataFileTable(1).OpenFlag(), 0) << c.label;
  }
}

}  // namespace
}  // namespace taxsuite
