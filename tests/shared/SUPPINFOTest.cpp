#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StatementFixture.h"
#include "runtime/Currency.h"
#include "shared/PRTMISC0.h"
#include "shared/SUPPINFO.h"

namespace taxsuite {
namespace {

using test::PrintedLines;
using test::SameLines;

class SUPPINFOTest : public test::StatementTest {
 protected:
  int16_t Count(int channel = 1) { return m.cb.ChannelLineCount(channel); }
  const PrintChannelRecord& Ch(int channel = 1) { return m.cb.PrintChannelTable(channel); }
};

TEST_F(SUPPINFOTest, TwoPageStatementMatchesTheGoldenPrintFile) {
  StartPage(52);  // six heading lines and 52 more: the 58th counted line breaks the page
  EXPECT_EQ(Count(), 6);
  EXPECT_EQ(Ch().PageNumber(), 2);
  SUPPINFO::PrintLine(m, "Line 53 of the statement");
  SUPPINFO::PrintLine(m, "Line 54 of the statement");
  PRTMISC0::PrintTotal(m, rt::Currency::FromInt(1234567));
  SUPPINFO::CloseChannel(m);
  EXPECT_TRUE(SameLines(test::GoldenLines("statements/TWOPAGE.PRN"), PrintedLines("STMT.PRN")));
  EXPECT_EQ(Ch().OpenFlag(), 0);
  EXPECT_EQ(Ch().PageNumber(), 2) << "closing keeps the page number";
}

TEST_F(SUPPINFOTest, FooterFillsToLine57ThenBlankLineThenCentredPageNumber) {
  struct Case {
    int linesBefore;  // counted lines on the page when the footer is called
    std::size_t emptyLines;
  };
  const Case kCases[] = {{10, 47}, {56, 1}, {57, 0}, {60, 0}};
  for (const Case& c : kCases) {
    std::filesystem::remove("STMT.PRN");
    m.cb.PrintChannelTable(1).SetPageNumber(1);
    SUPPINFO::OpenChannel(m);
    m.cb.ChannelLineCount(1) = static_cast<int16_t>(c.linesBefore);
    SUPPINFO::ContinuedFooter(m);
    SUPPINFO::CloseChannel(m);
    std::vector<std::string> want(c.emptyLines, "");
    want.push_back(std::string(80, ' '));
    want.push_back(std::string(30, ' ') + "Continued on Page 2" + std::string(31, ' '));
    EXPECT_TRUE(SameLines(want, PrintedLines("STMT.PRN"))) << "footer after " << c.linesBefore << " lines";
  }
}

TEST_F(SUPPINFOTest, StateFormPrintsOnChannel9) {
  m.cb.PrintChannelTable(1).SetTarget("STMT.PRN");
  SetStateForm(true);
  m.cb.CurrentChannel = 1;
  SUPPINFO::NewPage(m);
  EXPECT_EQ(m.cb.CurrentChannel, 9);
  m.cb.CurrentChannel = 1;  // the rule holds at every operation, whatever a caller sets
  PRTMISC0::ScheduleHeader(m);
  m.cb.CurrentChannel = 5;
  SUPPINFO::PrintLine(m, "State statement");
  m.cb.CurrentChannel = 2;
  SUPPINFO::CloseChannel(m);
  EXPECT_EQ(m.cb.CurrentChannel, 9);
  EXPECT_FALSE(std::filesystem::exists("STMT.PRN"));
  std::vector<std::string> lines = PrintedLines("STATE.PRN");
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "\f");
  EXPECT_EQ(lines[7].substr(0, 15), "State statement");
  EXPECT_EQ(Count(9), 7);
  EXPECT_EQ(Ch(9).OpenFlag(), 0);

  SetStateForm(false);  // a federal form keeps its channel
  m.cb.CurrentChannel = 1;
  SUPPINFO::NewPage(m);
  SUPPINFO::CloseChannel(m);
  EXPECT_EQ(m.cb.CurrentChannel, 1);
  EXPECT_TRUE(std::filesystem::exists("STMT.PRN"));
}

TEST_F(SUPPINFOTest, OpenTwiceChangesNothingAndAReopenAppends) {
  test::WriteFile("STMT.PRN", "EARLIER PROGRAM\r\n");
  SUPPINFO::OpenChannel(m);
  int16_t number = Ch().FileNumber();
  EXPECT_EQ(Ch().OpenFlag(), -1);
  EXPECT_TRUE(m.rt.Files().IsOpen(number));
  SUPPINFO::OpenChannel(m);
  EXPECT_EQ(Ch().FileNumber(), number);
  EXPECT_EQ(m.rt.Files().FreeFile(), number + 1) << "no second file opened";
  SUPPINFO::PrintLine(m, "first");
  SUPPINFO::CloseChannel(m);
  EXPECT_FALSE(m.rt.Files().IsOpen(number));
  EXPECT_EQ(Count(), 1) << "closing keeps the line count";
  SUPPINFO::NewPage(m);
  SUPPINFO::PrintLine(m, "second");
  SUPPINFO::CloseChannel(m);
  std::vector<std::string> lines = PrintedLines("STMT.PRN");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "EARLIER PROGRAM");
  EXPECT_EQ(lines[1], "first" + std::string(75, ' '));
  EXPECT_EQ(lines[2], "\f");
  EXPECT_EQ(lines[3], "second" + std::string(74, ' '));
}

TEST_F(SUPPINFOTest, ClosingAClosedChannelLeavesTheFileThatTookItsNumber) {
  SUPPINFO::NewPage(m);
  const int16_t number = Ch().FileNumber();
  SUPPINFO::CloseChannel(m);
  m.rt.Files().Open(number, "OTHER.DAT", rt::FileMode::kOutput);
  SUPPINFO::CloseChannel(m);
  EXPECT_TRUE(m.rt.Files().IsOpen(number));
  EXPECT_EQ(Ch().OpenFlag(), 0);
}

TEST_F(SUPPINFOTest, PageNumberRunsOnAcrossStatements) {
  m.cb.PrintChannelTable(1).SetPageNumber(4);
  StartPage(52);
  SUPPINFO::CloseChannel(m);
  StartPage(1);  // the next statement starts under the page number the last one left
  SUPPINFO::CloseChannel(m);
  EXPECT_EQ(Ch().PageNumber(), 5);
  std::vector<std::string> lines = PrintedLines("STMT.PRN");
  std::vector<std::size_t> pageLines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("Page:") != std::string::npos) pageLines.push_back(i);
  }
  ASSERT_EQ(pageLines.size(), 3u);
  EXPECT_EQ(lines[pageLines[0]].substr(66, 8), "Page:  4");
  EXPECT_EQ(lines[pageLines[1]].substr(66, 8), "Page:  5");
  EXPECT_EQ(lines[pageLines[2]].substr(66, 8), "Page:  5");
}

TEST_F(SUPPINFOTest, NarrowChannelPrintsWhatFits) {
  struct Case {
    int width;
    std::string footer;  // the footer line as printed
  };
  const Case kCases[] = {
      {10, "Continued "},           // cut to the width, no lead blanks
      {19, "Continued on Page 2"},  // exactly as wide
      {21, " Continued on Page 2 "},
      {0, "Continued on Page 2"},  // width 0: lines print whole
  };
  for (const Case& c : kCases) {
    std::filesystem::remove("STMT.PRN");
    SetChannel(1, "STMT.PRN", c.width);
    StartPage(52);
    PRTMISC0::PrintTotal(m, rt::Currency::FromInt(1500));
    SUPPINFO::CloseChannel(m);
    std::vector<std::string> lines = PrintedLines("STMT.PRN");
    ASSERT_GE(lines.size(), 60u) << "width " << c.width;
    EXPECT_EQ(lines[60], c.footer) << "width " << c.width;
    EXPECT_EQ(lines[64].size(), static_cast<std::size_t>(c.width == 0 ? 74 : std::min(c.width, 74)))
        << "title line, width " << c.width;
  }
}

}  // namespace
}  // namespace taxsuite
