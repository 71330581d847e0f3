/*
 * Runs C00PREP1::Main on pages 2, 3 and 4 of form "1120" and checks the form lines, the field
 * texts it edits in place, and the ownership statement that page 4 sends to STMT.PRN. Each test
 * selects a page, fills m.cb and runs the program once, or once per case after Fresh. Lines preset
 * to "as found" separate a skipped line from a cleared one.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Stage1Fixture.h"
#include "TestSupport.h"
#include "prep_stage1/C00PREP1.h"

namespace taxsuite {
namespace {

using test::Padded;

class Corp1120PagesTest : public test::Stage1Test {
 protected:
  void Flag(int n, const char* c) { m.cb.ReturnFlags(n) = c; }
};

TEST_F(Corp1120PagesTest, Page2AnswersAndLeadZeros) {
  Page("1120", 2);
  // Field 37 starts with a zero, and the field text at 3 loses its own leading zero. Field 42
  // below does not, so "0DEF" at 9 keeps it.
  m.cb.EntryText15(37) = "012345";
  m.cb.FormFieldText(3) = "0ABC";
  m.cb.EntryText15(42) = "5";
  m.cb.FormFieldText(9) = "0DEF";
  const std::pair<int, const char*> kFlags[] = {{13, "O"}, {62, "Y"}, {14, "N"}, {15, "N"}, {101, "Y"}};
  for (const auto& [n, c] : kFlags) Flag(n, c);
  m.cb.EntryText73(4) = "HOLDING CO";
  EXPECT_EQ(Run(C00PREP1::Main), "NATFORMS.exe");
  EXPECT_TRUE(LinesAre({{13, "X"}, {14, "HOLDING CO"}, {15, "X"}, {19, "X"}, {20, "X"}}));
  EXPECT_EQ(m.cb.FormFieldText(3), "ABC");
  EXPECT_EQ(m.cb.FormFieldText(9), "0DEF");
}

TEST_F(Corp1120PagesTest, Page3SchedulesAnswersAndCredits) {
  Page("1120", 3);
  const std::pair<int, const char*> kFlags[] = {{17, "Y"}, {3, "N"},  {18, "O"}, {19, "N"},
                                                {20, "Y"}, {21, "Y"}, {22, " "}, {23, "Y"},
                                                {24, "Y"}, {25, "Y"}, {26, "Y"}, {27, "1"}};
  for (const auto& [n, c] : kFlags) Flag(n, c);
  m.cb.EntryText15(74) = " x";  // a leading blank and text: not empty
  m.cb.EntryText15(205) = "a";
  m.cb.EntryText15(177) = "z";
  m.cb.EntryText15(84) = "MIXED";
  m.cb.EntryText15(85) = "123456789";
  m.cb.EntryTextG(1) = "PARENT CO";
  m.cb.EntryText7(20) = "30";
  m.cb.EntryText7(21) = "25.5";
  m.cb.EntryText5(9) = "3";
  m.cb.EntryText7(23) = "USA";
  m.cb.EntryText21(5) = "OWNER NAME";
  m.cb.EntryText5(11) = "40";
  Amounts({{58, "1"}, {458, "5"}, {686, "-1"}, {748, "2"}, {229, "1"}, {532, ".01"}});
  Run(C00PREP1::Main);
  EXPECT_TRUE(LinesAre({{3, "X"},           {13, "X"},  {16, "X"},          {19, "X"},   {20, "X"},
                        {21, "X"},          {25, "X"},  {36, "X"},          {44, "X"},   {45, "MIXED"},
                        {46, "X"},          {49, "3"},  {53, "X"},          {55, "X"},   {57, "X"},
                        {59, "X"},          {61, "X"},  {63, "12-3456789"}, {64, "USA"}, {65, "PARENT CO"},
                        {66, "OWNER NAME"}, {67, "40"}, {68, "X"},          {70, "X"},   {71, "55.5"},
                        {75, "X"}}));
}

TEST_F(Corp1120PagesTest, Page3CreditsNeedSlot58ButTheOrphanDrugLabelDoesNot) {
  Page("1120", 3);
  Amounts({{458, "5"}, {737, "3"}, {229, "1"}});
  m.cb.EntryText15(207) = "x";
  // Without slot 58 these boxes must stay as they are, whatever the credit amounts and field 207
  // hold.
  for (int k : {16, 20, 21, 22}) m.cb.FormLines(k) = "as found";
  Run(C00PREP1::Main);
  for (int k : {16, 20, 21, 22}) EXPECT_EQ(m.cb.FormLines(k), "as found") << "line " << k;
  EXPECT_EQ(m.cb.FormLines(31), "Orphan Drug Credit");
}

TEST_F(Corp1120PagesTest, Page4MarksAndTheEmptiedSchedules) {
  struct Case {
    const char* schedules;
    std::map<int, std::string> lines;
  };
  const Case kCases[] = {
      {"Y",
       {{76, "as found"},
        {85, "See Stmt."},
        {98, "Sec. 179"},
        {100, "Penalties"},
        {120, "See Stmt."},
        {128, "as found"},
        {129, "as found"}}},
      {"N", {{76, "as found"}, {129, "as found"}}},
  };
  for (const Case& c : kCases) {
    Fresh();
    Page("1120", 4);
    Flag(34, c.schedules);
    Flag(35, "1");  // "1" is no "Y"
    m.cb.EntryText15(152) = "1";
    Flag(36, "Y");
    m.cb.EntryText15(157) = " 2";  // blank: a leading blank
    Flag(37, "Y");
    m.cb.EntryText15(158) = "3";
    m.cb.EntryText15(156) = "50";  // no flag for the penalties
    Amount(99, "1");
    Flag(40, "Y");
    m.cb.EntryText15(167) = "4";
    for (int k : {76, 128, 129}) m.cb.FormLines(k) = "as found";
    Run(C00PREP1::Main);
    EXPECT_TRUE(LinesAre(c.lines)) << "schedules flag " << c.schedules;
  }
}

// One owner filled: both owner lines print, the second blank with a zero percentage; a number of nine
// characters gets its hyphens, any other stands as entered.
TEST_F(Corp1120PagesTest, OwnershipStatementPrintsBothOwnerLines) {
  struct Case {
    const char* number;
    std::string printed;
  };
  // The hyphenated form is 11 columns wide and the others are padded to 15, so the first owner's
  // percentage stands four columns further right in the last two cases. The third number has nine
  // characters as well, but its leading blank keeps the hyphens out.
  const Case kCases[] = {
      {"123456789", "123-45-6789"},
      {"1234567890", "1234567890     "},
      {" 23456789", " 23456789      "},
  };
  for (const Case& c : kCases) {
    Fresh();
    // An empty print file is laid ready, so the heading is followed directly by the statement. A
    // target that is no file gets two more empty lines there, as the LPT1 case of the 1120-A tests
    // shows.
    test::WriteFile("STMT.PRN", "");
    Page("1120", 4);
    Flag(21, "Y");
    m.cb.EntryText21(3) = "DELTA HOLDINGS INCORP";
    m.cb.EntryText15(86) = c.number;
    m.cb.EntryText7(20) = "60";
    m.cb.EntryText15(87) = "999999999";  // the second owner's number prints though the name is blank
    Run(C00PREP1::Main);
    const std::vector<std::string> expected = {
        Padded(""),
        Padded(""),
        Padded(std::string(21, ' ') + "Supporting Schedules - 1995" + std::string(18, ' ') + "Page:  1"),
        Padded("Company: Alpha Holdings Inc                            EIN: 12-3456789"),
        std::string(80, '*'),
        Padded(""),
        Padded("C-Corporation Form 1120"),
        Padded("Schedule K - 50% Ownership in Voting Stock of Following"),
        Padded(std::string(70, ' ') + "%"),
        Padded("       Name" + std::string(26, ' ') + "ID#" + std::string(28, ' ') + "Owned"),
        std::string(80, '-'),
        Padded("DELTA HOLDINGS INCOR" + std::string(13, ' ') + c.printed + std::string(23, ' ') + " 60.00"),
        Padded(std::string(33, ' ') + "999-99-9999" + std::string(23, ' ') + "  0.00"),
        Padded(""),
    };
    EXPECT_TRUE(test::SameLines(expected, test::PrintedLines("STMT.PRN"))) << "number \"" << c.number << "\"";
  }
}

TEST_F(Corp1120PagesTest, NoOwnershipStatementWithoutTheAnswerOrAName) {
  // Each half of the condition is tried alone: "Y" with both owner names blank, then "N" with the
  // second name filled.
  for (const char* answer : {"Y", "N"}) {
    Fresh();
    Page("1120", 4);
    Flag(21, answer);
    if (std::string(answer) == "N") m.cb.EntryText21(4) = "NAMED";
    Run(C00PREP1::Main);
    // The file may be missing altogether, so it is read only if it exists; otherwise the
    // statement's title, which contains "Schedule K", must not be in it.
    EXPECT_FALSE(std::filesystem::exists("STMT.PRN") &&
                 test::ReadFile("STMT.PRN").find("Schedule K") != std::string::npos)
        << "answer " << answer;
  }
}

}  // namespace
}  // namespace taxsuite
