/*
 * Runs S00PREP1::Main on page 4 of form code 20S and checks the form lines it leaves and the text
 * it prints to STMT.PRN. SetUp names the page; a test then fills flags, entries and amounts in
 * m.cb, calls Run and compares. Tests that loop over cases call Fresh first, then name the page
 * and fill the inputs again. The ownership tests share TwoCorporations as their input.
 */
#include <map>
#include <string>
#include <vector>

#include "Stage1Fixture.h"
#include "TestSupport.h"
#include "prep_stage1/S00PREP1.h"

namespace taxsuite {
namespace {

using test::Padded;

class SCorpPage4Test : public test::Stage1Test {
 protected:
  void SetUp() override {
    Stage1Test::SetUp();
    Page("20S", 4);
  }
  void Flag(int n, const char* c) { m.cb.ReturnFlags(n) = c; }
  // Fills rows 1 and 8 of the ownership table and only the address of row 3. Row r has its name in
  // EntryText21(r + 2), address in EntryTextG(r), number in EntryText15(r + 43) and percentage in
  // EntryText5(r + 4), so row 8 uses 10, 8, 51 and 12. Its name of 21 characters and address of 32
  // are printed cut to 19 and 31.
  void TwoCorporations() {
    Flag(17, "Y");
    m.cb.EntryText21(3) = "BETA INC";
    m.cb.EntryTextG(1) = "1 FIRST AVE, DOVER DE";
    m.cb.EntryText15(44) = "123456789";
    m.cb.EntryText5(5) = "100";
    m.cb.EntryTextG(3) = "skipped with its blank name";
    m.cb.EntryText21(10) = "GAMMA CORPORATION LTD";
    m.cb.EntryTextG(8) = "100 LONG ROAD NAME THAT GOES ONX";
    m.cb.EntryText15(51) = "987654321";
    m.cb.EntryText5(12) = "55.5";
  }
  // The printed line at which the ownership block begins, and the line of the page footer (0: none).
  std::pair<std::size_t, std::size_t> BlockAndFooter() {
    // Both searches run to the end of the file, so the last match wins; index plus 1 keeps 0 free
    // for "none".
    const std::vector<std::string> lines = test::PrintedLines("STMT.PRN");
    std::size_t block = 0, footer = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].starts_with("S-Corporation Form 1120S")) block = i + 1;
      if (lines[i].find("Continued on Page") != std::string::npos) footer = i + 1;
    }
    return {block, footer};
  }
};

TEST_F(SCorpPage4Test, ScheduleM1MarksAndTheEmptiedSchedules) {
  struct Case {
    const char* schedules;
    std::map<int, std::string> lines;
  };
  const Case kCases[] = {
      {"Y",
       {{70, "as found"},
        {71, "as found"},
        {75, "See Stmt."},
        {84, "Sec. 179"},
        {88, "See Stmt."},
        {100, "as found"},
        {114, "as found"},
        {115, "as found"}}},
      {"N", {{70, "as found"}, {115, "as found"}}},
  };
  for (const Case& c : kCases) {
    Fresh();
    Page("20S", 4);
    Flag(51, c.schedules);
    Flag(52, "Y");
    m.cb.EntryText15(177) = "1";
    Flag(53, "1");
    m.cb.EntryText15(180) = "2";
    Flag(54, "Y");  // no amount
    Flag(55, "Y");
    m.cb.EntryText15(184) = "3";
    Amount(68, "4");
    for (int k : {70, 71, 100, 114, 115}) m.cb.FormLines(k) = "as found";
    EXPECT_EQ(Run(S00PREP1::Main), "NATFORMS.Exe");
    EXPECT_TRUE(LinesAre(c.lines)) << "schedules flag " << c.schedules;
  }
}

// Statement 1, then the ownership statement after it: an empty line of its own and one of the block's,
// the block, one row per filled name with its address, number and percentage, and an empty line.
TEST_F(SCorpPage4Test, OwnershipStatementFollowsTheStatementBeforeIt) {
  Flag(6, "Y");
  test::WriteListFiles("SAMPLE.OVF", "SAMPLE.LST", {{1, "Fund A", "250", "", "", "", ""}});
  TwoCorporations();
  Run(S00PREP1::Main);
  // Each entry is one printed line of 80 columns, except the form feed, which stands alone. The
  // percentage gets two decimals, so 55.5 prints as 55.50.
  const std::vector<std::string> expected = {
      "\f",
      Padded(""),
      Padded(""),
      Padded(std::string(21, ' ') + "Supporting Schedules - 1995" + std::string(18, ' ') + "Page:  1"),
      Padded("Company: Alpha Holdings Inc                            EIN: 12-3456789"),
      std::string(80, '*'),
      Padded(""),
      Padded("Form 1120S - Income, Line 5"),
      Padded("Other Income or Loss"),
      Padded(""),
      Padded("Description" + std::string(63, ' ') + "Amount"),
      std::string(80, '-'),
      Padded("Fund A" + std::string(70, ' ') + "250."),
      Padded(std::string(69, ' ') + std::string(11, '-')),
      Padded("TOTAL" + std::string(71, ' ') + "250."),
      Padded(std::string(69, ' ') + std::string(11, '=')),
      Padded(""),
      Padded(""),
      Padded("S-Corporation Form 1120S"),
      Padded("Schedule B - 50% Ownership in Voting Stock of Following"),
      Padded(std::string(70, ' ') + "%"),
      Padded("       Name                      Address                 FEIN       Owned"),
      std::string(80, '-'),
      Padded("BETA INC             1 FIRST AVE, DOVER DE            12-3456789   100.00"),
      Padded("GAMMA CORPORATION L  100 LONG ROAD NAME THAT GOES ON  98-7654321    55.50"),
      Padded(""),
  };
  EXPECT_TRUE(test::SameLines(expected, test::PrintedLines("STMT.PRN")));
  EXPECT_EQ(m.cb.CurrentChannel, 1);
  EXPECT_EQ(m.cb.PrintChannelTable(1).OpenFlag(), 0);
}

TEST_F(SCorpPage4Test, OwnershipBlockKeepsTenLinesOrStartsANewPage) {
  struct Case {
    int linesBefore;
    bool newPage;
  };
  // At 46 lines the block must move to a new page and at 39 it must stay, so the turning point
  // lies between them. With 6 the page holds nothing but its heading.
  const Case kCases[] = {{47, true}, {46, true}, {39, false}, {6, false}};
  for (const Case& c : kCases) {
    Fresh();
    Page("20S", 4);
    // The line numbers checked below count from the top of the file, so it must start out empty.
    test::WriteFile("STMT.PRN", "");
    StartPage(c.linesBefore - 6);
    TwoCorporations();
    Run(S00PREP1::Main);
    const auto [block, footer] = BlockAndFooter();
    ASSERT_GT(block, 0u) << c.linesBefore << " lines before";
    if (c.newPage) {
      ASSERT_GT(footer, 0u) << c.linesBefore << " lines before";
      // The footer, a form feed, the six heading lines, and the block under them.
      EXPECT_EQ(block, footer + 8) << c.linesBefore << " lines before";
    } else {
      EXPECT_EQ(footer, 0u) << c.linesBefore << " lines before";
      // The form feed, the lines before, the statement's empty line and the block's own (more than six
      // lines stand on the page by then).
      EXPECT_EQ(block, static_cast<std::size_t>(c.linesBefore) + 4u) << c.linesBefore << " lines before";
    }
  }
}

TEST_F(SCorpPage4Test, OwnershipNeedsTheAnswerAndAName) {
  struct Case {
    const char* answer;
    bool names;
  };
  const Case kCases[] = {{"Y", false}, {"N", true}, {"1", true}};
  for (const Case& c : kCases) {
    Fresh();
    Page("20S", 4);
    if (c.names) TwoCorporations();
    // Set after TwoCorporations, which writes "Y" to the same flag and would otherwise replace the
    // answer under test.
    Flag(17, c.answer);
    Run(S00PREP1::Main);
    EXPECT_FALSE(std::filesystem::exists("STMT.PRN") &&
                 test::ReadFile("STMT.PRN").find("Schedule B") != std::string::npos)
        << "answer " << c.answer << (c.names ? " with names" : " without names");
  }
}

}  // namespace
}  // namespace taxsuite
