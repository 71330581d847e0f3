/*
 * Runs C00PREP1::Main on pages 1 and 2 of form code "20A" and compares the form lines it leaves,
 * and the statements it prints, with exact expectations. A test picks the page with Page, fills
 * flags, entry fields and amounts in m.cb, and only then calls Run; the table tests begin each
 * case with Fresh and therefore set up everything again. Lines preset to "as found" show where the
 * program writes nothing. Page2Defaults and With build the expected page-2 lines, ScheduleHeading
 * the top of a printed page.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Stage1Fixture.h"
#include "TestSupport.h"
#include "prep_stage1/C00PREP1.h"
#include "shared/TextHelpers.h"

namespace taxsuite {
namespace {

using test::Blanks;
using test::Padded;

class Corp1120APagesTest : public test::Stage1Test {
 protected:
  void Flag(int n, const char* c) { m.cb.ReturnFlags(n) = c; }
  // What every page-2 run writes: the else-boxes of two blank answers and the balance-sheet sums.
  static std::map<int, std::string> Page2Defaults() {
    std::map<int, std::string> lines = {{36, "X"}, {41, "X"}};
    // A sum without any entries prints "0", not an empty line, so these eight lines belong in
    // every page-2 expectation.
    for (int k : {62, 63, 64, 65, 78, 79, 86, 87}) lines[k] = "0";
    return lines;
  }
  // The page heading of the supporting schedules on page 1 of the channel.
  static std::vector<std::string> ScheduleHeading() {
    // The title line takes 21 + 27 + 18 + 8 = 74 columns before Padded fills it up. A form feed is
    // not part of the heading; the test that expects one puts it in front itself.
    return {
        Padded(""),
        Padded(""),
        Padded(Blanks(21) + "Supporting Schedules - 1995" + Blanks(18) + "Page:  1"),
        Padded("Company: Alpha Holdings Inc                            EIN: 12-3456789"),
        std::string(80, '*'),
        Padded(""),
    };
  }
  static std::map<int, std::string> With(std::map<int, std::string> lines,
                                         const std::map<int, std::string>& more) {
    // `lines` came in by value, so only the copy changes; a line number present in both maps takes
    // the text of `more`.
    for (const auto& [k, text] : more) lines[k] = text;
    return lines;
  }
};

TEST_F(Corp1120APagesTest, Page1DatesFittedAddressChecksReferenceAndBackupWithholding) {
  Page("20A", 1);
  m.cb.EntryText7(1) = "070195";
  m.cb.EntryText7(2) = "063096";
  m.cb.EntryText25(1) = "NORTH SPRINGFIELD GARDENS";
  m.cb.EntryText5(1) = "IL";
  m.cb.EntryText15(1) = "627041234";
  const std::pair<int, const char*> kFlags[] = {{1, "Y"}, {3, "Y"}, {4, "1"}, {6, "Y"}, {18, "O"}, {45, "S"}};
  for (const auto& [n, c] : kFlags) Flag(n, c);
  m.cb.EntryText15(84) = "MIXED";
  Amount(27, "5");
  Amount(596, "100");
  m.cb.EntryText15(243) = "500";
  // Run returns the name of the program that Main hands over to when the page is done.
  EXPECT_EQ(Run(C00PREP1::Main), "NATFORMS.exe");
  // 41 characters in full, 36 without the ZIP+4 suffix.
  EXPECT_TRUE(LinesAre({{1, "7/1"},
                        {2, "6/30"},
                        {3, "96"},
                        {9, "NORTH SPRINGFIELD GARDENS, IL  62704"},
                        {10, "X"},
                        {13, "X"},
                        {17, "X"},
                        {18, "MIXED"},
                        {29, "Form 4684"},
                        {59, "Backup Withholding"},
                        {62, "X"}}));
}

// A casualty amount in slot 610 in every case; slots 620 and 628 and the extra test of slots 6 and 620
// belong to Form 1120 alone.
TEST_F(Corp1120APagesTest, Page1CasualtyFormTestOfTheShortForm) {
  struct Case {
    std::vector<std::pair<int, const char*>> amounts;
    bool reference;
  };
  // Most slots are rounded before they count: .4 in slot 618 becomes 0 and leaves the reference,
  // .6 becomes 1 and stops it. Slot 634 stops it with .01, which would round to 0, so it is
  // compared unrounded. The last case overwrites slot 610 with 0, which leaves no casualty amount
  // to refer to.
  const Case kCases[] = {
      {{}, true},
      {{{620, ".4"}}, true},
      {{{628, "2"}}, true},
      {{{618, ".4"}}, true},  // rounds to 0
      {{{618, ".6"}}, false},
      {{{634, ".01"}}, false},
      {{{610, "0"}}, false},
  };
  for (const Case& c : kCases) {
    Fresh();
    Page("20A", 1);
    // Set before the case's own amounts, because the last case has to replace this 1 with its 0.
    Amount(610, "1");
    const std::string amounts = Amounts(c.amounts);
    // The preset text tells a line that was skipped from one that was written empty.
    m.cb.FormLines(29) = "as found";
    Run(C00PREP1::Main);
    EXPECT_EQ(m.cb.FormLines(29), c.reference ? "Form 4684" : "as found") << "amounts" << amounts;
  }
}

TEST_F(Corp1120APagesTest, Page2QuestionsCreditsAndSums) {
  Page("20A", 2);
  Flag(3, "Y");
  Flag(21, "N");
  Flag(15, "N");
  Amounts({{58, "1"}, {465, "5"}, {449, "-1"}, {737, "-1"}, {748, "2"}, {212, ".5"}, {532, ".01"}});
  m.cb.EntryText15(205) = "a";
  m.cb.EntryText15(209) = "x";
  m.cb.EntryText15(177) = " z";  // a leading blank and text: not empty
  m.cb.EntryText15(88) = "ITALY";
  m.cb.EntryText15(100) = "1000";
  m.cb.EntryText15(102) = "250.50";
  m.cb.EntryText15(105) = "-50";
  m.cb.EntryText15(118) = " 7";
  m.cb.EntryText15(135) = "12";
  m.cb.EntryText15(136) = "8";
  Run(C00PREP1::Main);
  // 1000 + 250.50 - 50 = 1200.5 on line 62; 12 + 8 on line 86.
  EXPECT_TRUE(LinesAre({{3, "X"},      {5, "X"},       {8, "X"},  {9, "X"},
                        {10, "X"},     {13, "X"},      {14, "X"}, {20, "Orphan Drug Credit"},
                        {24, "X"},     {36, "X"},      {38, "X"}, {40, "X"},
                        {43, "ITALY"}, {62, "1200.5"}, {63, "7"}, {64, "0"},
                        {65, "0"},     {78, "0"},      {79, "0"}, {86, "20"},
                        {87, "0"}}));
}

TEST_F(Corp1120APagesTest, Page2CreditsNeedSlot58ButTheLinesAfterThemDoNot) {
  Page("20A", 2);
  Amounts({{465, "5"}, {748, "2"}, {212, "1"}, {737, "3"}, {532, "4"}});
  m.cb.EntryText15(205) = "a";
  m.cb.EntryText15(207) = "x";
  m.cb.EntryText15(77) = "q";
  for (int k : {5, 8, 9, 10, 11}) m.cb.FormLines(k) = "as found";
  Run(C00PREP1::Main);
  EXPECT_TRUE(LinesAre(With(Page2Defaults(), {{5, "as found"},
                                              {8, "as found"},
                                              {9, "as found"},
                                              {10, "as found"},
                                              {11, "as found"},
                                              {20, "Orphan Drug Credit"},
                                              {24, "X"},
                                              {25, "X"}})));
}

TEST_F(Corp1120APagesTest, Page2StatementMarksAndThePartIVLines) {
  struct Case {
    const char* schedules;
    std::map<int, std::string> lines;
  };
  // Flag 34 decides whether the schedules keep their lines. With "N" the marks on 97 and 99 go,
  // and so does the preset text on 92 and 104, while 91 and 105 on either side stay; these four
  // presets pin the two ends of the cleared range.
  const Case kCases[] = {
      {"Y",
       {{91, "as found"},
        {92, "as found"},
        {97, "See Stmt."},
        {99, "See Stmt."},
        {104, "as found"},
        {105, "as found"}}},
      {"N", {{91, "as found"}, {105, "as found"}}},
  };
  for (const Case& c : kCases) {
    Fresh();
    Page("20A", 2);
    Flag(34, c.schedules);
    // A "See Stmt." mark needs a flag of exactly "Y" and a field that is not blank. Of the four
    // pairs set here, 35 with 152 and 38 with 162 qualify; 36 fails by its field and 37 by its
    // flag.
    Flag(35, "Y");
    m.cb.EntryText15(152) = "1";
    Flag(36, "Y");
    m.cb.EntryText15(157) = " 2";  // blank: a leading blank
    Flag(37, "1");                 // "1" is no "Y"
    m.cb.EntryText15(158) = "3";
    Flag(38, "Y");
    m.cb.EntryText15(162) = "4";
    for (int k : {91, 92, 104, 105}) m.cb.FormLines(k) = "as found";
    Run(C00PREP1::Main);
    EXPECT_TRUE(LinesAre(With(Page2Defaults(), c.lines))) << "schedules flag " << c.schedules;
  }
}

// Every statement flag "Y" and one item in each of lists 1 to 17: the titles come in the order of the
// print table, list 7 prints inside statement 8, and list 11 not at all.
TEST_F(Corp1120APagesTest, Page2StatementsInTheOrderOfThePrintTable) {
  Page("20A", 2);
  for (int flag : {7, 8, 9, 11, 12, 28, 29, 30, 31, 32, 33, 35, 36, 37, 38, 39, 40}) Flag(flag, "Y");
  std::vector<test::ListItem> items;
  // The label carries the list number, so the printed items tell which lists were reached and in
  // what order.
  for (int list = 1; list <= 17; ++list)
    items.push_back({list, "Item " + std::to_string(list), "1", "", "", "", ""});
  test::WriteListFiles("SAMPLE.OVF", "SAMPLE.LST", items);
  Run(C00PREP1::Main);
  std::vector<std::string> titles, listed;
  for (const std::string& line : test::PrintedLines("STMT.PRN")) {
    // The 14 characters cut off are "Form 1120-A - "; what remains is the place on the form.
    if (line.starts_with("Form 1120-A")) titles.push_back(Text::RTrim(line.substr(14)));
    // Eight columns hold the longest label, "Item 17", and the trim removes the blanks after a
    // shorter one.
    if (line.starts_with("Item ")) listed.push_back(Text::RTrim(line.substr(0, 8)));
  }
  // 17 lists less list 11 are 16 items, and lists 7 and 8 share one statement, which leaves 15
  // titles.
  const std::vector<std::string> kTitles = {
      "Income, Line 10",     "Deductions, Line 17",  "Deductions, Line 22",  "Part II, Line 5a(2)",
      "Part II, Line 5a(3)", "Part III, Line 6",     "Part III, Line 11",    "Part III, Line 14",
      "Part III, Line 17",   "Part IV, Line 4",      "Part IV, Line 5",      "Part IV, Line 6",
      "Part IV, Line 7",     "Schedule M-2, Line 3", "Schedule M-2, Line 6",
  };
  const std::vector<std::string> kListed = {"Item 1",  "Item 2",  "Item 3",  "Item 4",  "Item 5",  "Item 6",
                                            "Item 7",  "Item 8",  "Item 9",  "Item 10", "Item 12", "Item 13",
                                            "Item 14", "Item 15", "Item 16", "Item 17"};
  EXPECT_EQ(titles, kTitles);
  EXPECT_EQ(listed, kListed);
}

// The keyed C6 entries before the deductions statement; statement 3 with its four fixed rows (named, so a
// 0 prints) and list 3; statement 5 left out by its flag, its row amount too; the other assets in two
// columns with list 7 and without list 8, whose flag is not "Y"; statement 13 left out by its flag;
// statement 15 with its rows from the amounts.
TEST_F(Corp1120APagesTest, Page2StatementsOfRowsAndLists) {
  Page("20A", 2);
  m.cb.ListKeyTable(1).SetKey("C6");
  m.cb.ListKeyTable(1).SetFirstField(1);
  m.cb.ListKeyTable(1).SetLastField(5);
  Flag(9, "Y");
  // Fields 21 and 23 feed the rows Depletion and Pension; with Legal from list 3 the total is 100
  // + 25 + 40 = 165.
  m.cb.EntryText15(21) = "100";
  m.cb.EntryText15(23) = "25";
  m.cb.EntryText15(39) = "60";
  Flag(29, "Y");
  Flag(30, "N");
  Flag(36, "N");
  Amount(88, "5");
  Flag(38, "Y");
  // This 12 and the 7 in slot 91 are two of the last statement's rows; the third has no amount and
  // prints 0, so the total is 19.
  m.cb.EntryText15(159) = "12";
  Amount(91, "7");
  // The items stand in another order than they print: Deposit comes out first, then Legal, then
  // Bonds. Land and Fines must not appear at all.
  test::WriteListFiles("SAMPLE.OVF", "SAMPLE.LST",
                       {
                           {8, "Land", "500", "600", "", "", ""},
                           {3, "Legal", "40", "", "", "", ""},
                           {150, "Deposit", "75", "", "C6", "2", ""},
                           {7, "Bonds", "100", "200", "", "", ""},
                           {13, "Fines", "9", "", "", "", ""},
                       });
  Run(C00PREP1::Main);
  // Sets the label left and the amount right in 80 columns: "Deposit" and "75." get 70 blanks
  // between them. The two together must not exceed 80 characters, since the subtraction is
  // unsigned.
  auto amountLine = [](const std::string& label, const std::string& amount) {
    return label + Blanks(80 - label.size() - amount.size()) + amount;
  };
  const std::string rule1 = Blanks(69) + std::string(11, '-'), double1 = Blanks(69) + std::string(11, '=');
  const std::string heading1 = amountLine("Description", "Amount");
  // Each of the two amount columns is 5 + 11 = 16 wide, so a row is 48 columns of description and
  // 2 x 16 of amounts, 80 in all.
  const std::string column = Blanks(5) + std::string(11, '-'),
                    doubleColumn = Blanks(5) + std::string(11, '=');
  // This output opens with a form feed ahead of the heading; the ownership test below expects none
  // for either target.
  std::vector<std::string> expected = {"\f"};
  const std::vector<std::string> heading = ScheduleHeading();
  expected.insert(expected.end(), heading.begin(), heading.end());
  const std::vector<std::string> statements = {
      Padded("Itemized List"),
      Padded("C6 Line 2"),
      Padded(""),
      heading1,
      std::string(80, '-'),
      amountLine("Deposit", "75."),
      rule1,
      amountLine("TOTAL", "75."),
      double1,
      Padded(""),
      Padded("Form 1120-A - Deductions, Line 22"),
      Padded("Other Deductions"),
      Padded(""),
      heading1,
      std::string(80, '-'),
      amountLine("Depletion", "100."),
      amountLine("Advertising", "0."),
      amountLine("Pension, profit sharing, etc.", "25."),
      amountLine("Employee benefit programs", "0."),
      amountLine("Legal", "40."),
      rule1,
      amountLine("TOTAL", "165."),
      double1,
      Padded(""),
      Padded("Form 1120-A - Part III, Line 11"),
      Padded("Other Assets"),
      Padded(""),
      "Description" + Blanks(37) + "       Beginning" + "          Ending",
      std::string(80, '-'),
      "Bonds" + Blanks(43) + Blanks(12) + "100." + Blanks(12) + "200.",
      Blanks(48) + column + column,
      "TOTAL" + Blanks(43) + Blanks(12) + "100." + Blanks(12) + "200.",
      Blanks(48) + doubleColumn + doubleColumn,
      Padded(""),
      Padded("Form 1120-A - Part IV, Line 7"),
      Padded("Other Deductions not Charged Against Book Income"),
      Padded(""),
      heading1,
      std::string(80, '-'),
      amountLine("Depreciation", "12."),
      amountLine("Contribtutions carryover", "7."),
      amountLine("Section 179", "0."),
      rule1,
      amountLine("TOTAL", "19."),
      double1,
  };
  expected.insert(expected.end(), statements.begin(), statements.end());
  EXPECT_TRUE(test::SameLines(expected, test::PrintedLines("STMT.PRN")));
  EXPECT_EQ(m.cb.PrintChannelTable(1).OpenFlag(), 0);
}

// The owners' statement under the page heading. A print file exists by then (the statements before it
// opened the channel); a printer is no file, so it gets the heading before the line-count test, then the
// empty line of a page with lines on it and the block's own.
TEST_F(Corp1120APagesTest, OwnershipStatementAndTheHeadingOfATargetThatIsNoFile) {
  struct Case {
    const char* target;
    const char* printed;
    bool emptyLines;
  };
  const Case kCases[] = {{"STMT.PRN", "STMT.PRN", false}, {"LPT1", "PRINTOUT/LPT1.PRN", true}};
  for (const Case& c : kCases) {
    Fresh();
    SetChannel(1, c.target, 80);
    Page("20A", 2);
    Flag(21, "Y");
    // The name has 21 characters and prints cut to 20.
    m.cb.EntryText21(3) = "DELTA HOLDINGS INCORP";
    m.cb.EntryText15(86) = "123456789";
    m.cb.EntryText7(20) = "60";
    Run(C00PREP1::Main);
    std::vector<std::string> expected = ScheduleHeading();
    if (c.emptyLines) {
      expected.push_back(Padded(""));
      expected.push_back(Padded(""));
    }
    // A nine-character number prints with hyphens in 11 columns, so the first percentage starts
    // after 20 + 13 + 11 + 23 = 67 columns. Any other number, a blank one too, takes 15, and the
    // second owner's percentage starts after 33 + 15 + 23 = 71.
    const std::vector<std::string> block = {
        Padded("C-Corporation Form 1120A"),
        Padded("Part II, Line 2 - 50% Ownership in Voting Stock of Following"),
        Padded(Blanks(70) + "%"),
        Padded("       Name" + Blanks(26) + "ID#" + Blanks(28) + "Owned"),
        std::string(80, '-'),
        Padded("DELTA HOLDINGS INCOR" + Blanks(13) + "123-45-6789" + Blanks(23) + " 60.00"),
        Padded(Blanks(71) + "  0.00"),
        Padded(""),
    };
    expected.insert(expected.end(), block.begin(), block.end());
    EXPECT_TRUE(test::SameLines(expected, test::PrintedLines(c.printed))) << "target " << c.target;
  }
}

}  // namespace
}  // namespace taxsuite
