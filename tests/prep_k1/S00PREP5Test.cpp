#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ShareholderReturn.h"
#include "StatementLines.h"
#include "TestSupport.h"
#include "prep_k1/OwnerAllocation.h"
#include "prep_k1/S00PREP5.h"
#include "shared/INPUT8.h"
#include "shared/TextHelpers.h"
#include "standins/STARTER.h"
#include "suite/ChainRunner.h"
#include "suite/Programs.h"

namespace taxsuite {
namespace {

using rt::Currency;
using test::ShareholderK1Test;

struct LineCase {
  int element;
  const char* text;
};

// Page 1 of shareholder 1 alone, then of the last shareholder, whose page runs the rounding pass.
TEST_F(ShareholderK1Test, Page1SharesTheLinesAndTheLastShareholderTakesThe8825Remainders) {
  Start("");
  Page1(1);
  const LineCase first[] = {
      {17, "6001"},                     // 10,001 x .6 = 6,000.6
      {20, "301"},                      // 501 x .6 = 300.6
      {25, "150"},        {33, "451"},  // 11b(1): 301 + 150
      {18, "391"},                      // 600 x .6 + 31 (51 x .6 = 30.6)
      {4, "111-11-1111"}, {50, "Shareholder #1"},
  };
  for (const LineCase& c : first) EXPECT_EQ(Line(c.element), c.text) << "shareholder 1 element " << c.element;
  // Rents 601, expenses 180 (180.3 + .5 cut) + 61; the corporation's net 1,001 - 300 - 101.
  EXPECT_EQ(A(715), Currency::FromInt(600));
  EXPECT_EQ(A(603), Currency::FromInt(601));
  EXPECT_EQ(A(604), Currency::FromInt(241));
  EXPECT_EQ(A(605), Currency::FromInt(31));
  EXPECT_EQ(A(607), Currency::FromInt(391));
  OwnerAllocation::OwnerAllocationRecord own = OwnerAllocation::ReadScratchRecord(*m, 1);
  EXPECT_EQ(own.Figure(2), Currency::FromInt(180));
  EXPECT_EQ(own.RunningSum(1), Currency{});

  Page1(2);
  const LineCase last[] = {
      {17, "4000"},  // 4,000.4
      {20, "200"},      {25, "100"},
      {33, "300"},      {18, "260"},  // 600 + slot 601 (20) less shareholder 1's share of the net, 360
      {4, " 22222222"}, {50, "Shareholder #2"},
  };
  for (const LineCase& c : last) EXPECT_EQ(Line(c.element), c.text) << "shareholder 2 element " << c.element;
  // The property's figures less shareholder 1's: 1,001 - 601, 300.50 - 180, 101 - 61.
  EXPECT_EQ(A(603), Currency::FromInt(400));
  EXPECT_EQ(A(604), Currency::FromInt(160));  // 120 (of 120.50) + 40
  EXPECT_EQ(A(605), Currency::FromInt(20));
  EXPECT_EQ(A(607), Currency::FromInt(260));
  EXPECT_EQ(A(608), Currency::FromInt(260));
  const OwnerAllocation::OwnerAllocationRecord rest = OwnerAllocation::ReadScratchRecord(*m, 1);
  EXPECT_EQ(rest.Figure(1) + rest.RunningSum(1), Currency::FromInt(1001));
  EXPECT_EQ(rest.Figure(2), rt::ToCurrency(120.5));
  EXPECT_EQ(rest.Figure(2) + rest.RunningSum(2), rt::ToCurrency(300.5));
  EXPECT_EQ(rest.Figure(13) + rest.RunningSum(13), Currency::FromInt(101));
  EXPECT_EQ(rest.Figure(15), Currency::FromInt(160));
  EXPECT_EQ(m->cb.FormInstance, 2);
  EXPECT_EQ(Text::RTrim(m->cb.EntryText73(19).View()), "Bob Baker");
}

// Three shareholders of 33.3333 % (f = .333333), page 1 of each in turn, the last running the pass. Each
// figure of the property and each line-2 amount adds up to the corporation's, and no shareholder has a
// rounding line (slot 607 = slot 608). By hand: 3,000 x f = 999.999 -> 1,000; the further item 300 x f =
// 99.9999 -> 100, the last taking slot 601 (100).
TEST_F(ShareholderK1Test, ThreeShareholdersSharesAddUpToTheCorporationsFigures) {
  struct Case {
    const char* label;
    const char* property;
    int line2[3];
    int figures[15];  // the property's figures 1 to 15
  };
  const Case kCases[] = {
      // Net 3,000: 1,000 + 100 each; the last 3,000 - 2,000 + 100 + 0.
      {"rents only",
       "record 1: D411=\"3000\" D424=\"300\"\n",
       {1100, 1100, 1100},
       {3000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // Net 3,000 - 400 = 2,600: 2,600 x f = 866.67 -> 867, + 100 = 967; the last 2,600 - 1,734 + 100 = 966.
      // Advertising 100 gives 33, 33, 34; depreciation 250 gives 83, 83, 84; other 50 gives 17, 17, 16.
      {"uneven expenses",
       "record 1: D411=\"3000\" D412=\"100\" D462=\"250\" D423=\"50\" D424=\"300\"\n",
       {967, 967, 966},
       {3000, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 250, 50, 400}},
  };
  const std::string shareholders =
      "record 2: D283=\"33.3333\" H19=\"One\"\nrecord 2: D283=\"33.3333\" H19=\"Two\"\n"
      "record 2: D283=\"33.3333\" H19=\"Three\"\n";
  for (const Case& c : kCases) {
    Start("AmountsArray(797) = 3\nAmountsArray(601) = 100\n", c.property, shareholders);
    Currency line2Sum;
    Currency figureSums[16];
    for (int16_t k = 1; k <= 3; ++k) {
      Page1(k);
      EXPECT_EQ(Line(18), std::to_string(c.line2[k - 1])) << c.label << " shareholder " << k;
      EXPECT_EQ(A(607), A(608)) << c.label << " shareholder " << k << ": no rounding line";
      line2Sum += A(608);
      const OwnerAllocation::OwnerAllocationRecord r = OwnerAllocation::ReadScratchRecord(*m, 1);
      for (int f = 1; f <= 15; ++f) figureSums[f] += r.Figure(f);
    }
    EXPECT_EQ(line2Sum, A(715) + Currency::FromInt(300)) << c.label;
    for (int f = 1; f <= 15; ++f) {
      EXPECT_EQ(figureSums[f], Currency::FromInt(c.figures[f - 1])) << c.label << " figure " << f;
    }
  }
}

// Page 2 of shareholder 1 (60 %): line 15c 1,001 x .6 = 600.6 -> 601; the own line 20 in place of its
// share; the text lines into the empty even elements from 24, a blank field using up its element; the
// note after them in element 23 since 24 is taken.
TEST_F(ShareholderK1Test, Page2SharesTheLinesAndPlacesTheTextLines) {
  Start("AmountsArray(783) = 1001\nAmountsArray(792) = 500\n");
  Load(1, 2);
  auto& cb = m->cb;
  cb.ReturnFlags(37) = "P";
  cb.EntryText15(260) = "75.25";
  cb.EntryText15(261) = "10";
  cb.ReturnFlags(63) = "Y";
  cb.EntryText73(69) = "  First line";
  cb.EntryText73(71) = "Third line";
  cb.EntryText15(264) = "5";        // page 3 data: the note is due
  cb.FormLines(26) = "Dispatcher";  // an element that holds text is passed over
  S00PREP5::PreparePage2(*m);
  const LineCase want[] = {{7, "601"},
                           {9, "X"},
                           {19, "75.25"},
                           {20, "10"},
                           {24, "First line"},
                           {26, "Dispatcher"},
                           {28, ""},  // field 70, blank
                           {30, "Third line"},
                           {23, "See Statement(s) Attached"},
                           {59, "Shareholder #1"}};
  for (const LineCase& c : want) EXPECT_EQ(Line(c.element), c.text) << "element " << c.element;
  EXPECT_EQ(m->cb.SkipPageFlag, 0);

  // Shareholder 2 with nothing of its own: every amount "0", no text, the page is not printed.
  Start("");
  Load(2, 2);
  S00PREP5::PreparePage2(*m);
  EXPECT_EQ(Line(7), "0");
  EXPECT_EQ(m->cb.SkipPageFlag, -1);
}

// The K-1 form set of both shareholders through the dispatcher: each page 1 printed with its shares.
TEST_F(ShareholderK1Test, PrintRunPreparesBothShareholders) {
  Start("FormsDirectory = \"" + test::SourcePath("forms").string() +
        "/\"\nPrintPhaseFlagC = -1\n"
        "dim PrintQueue 0 1\n"
        "PrintQueue(1).PrintCode = \"20SK\"\nPrintQueue(1).FormCode = \"20SK\"\n"
        "PrintQueue(1).NextStage = 5\nPrintQueue(1).InstanceDataFile = 2\n"
        "PrintQueue(1).SelectionIndex = 1\nPrintQueue(1).CopyCount = 2\n"
        "dim PrintJobs 0 1\nPrintJobs(1).PrintCode = \"20SK\"\n"
        "PrintJobs(1).SelectionIndex = 1\nPrintJobs(1).CopyCount = 2\n"
        "dim SelectionStrings 0 50\nPrintCtl(1).JobCount = 1\nPrintCtl(1).DispatchMark = -99\n");
  std::ostringstream err;
  ASSERT_EQ(RunChain(*m, BuildProgramRegistry(), "NATFORMS", err), 0) << err.str();

  std::vector<std::string> stages;
  for (const std::string& line : m->rt.TranscriptLines()) {
    if (line.rfind("S00PREP5", 0) == 0) stages.push_back(line.substr(0, line.find(" -> ")));
  }
  ASSERT_EQ(stages.size(), 18u);
  EXPECT_EQ(stages[0], "S00PREP5 FormCode=\"20SK\" FormPage=1 FormInstance=1");
  EXPECT_EQ(stages[9], "S00PREP5 FormCode=\"20SK\" FormPage=1 FormInstance=2");

  const std::string printed = test::ReadFile("SK.prt");
  const std::size_t first = printed.find("FORM 20SK PAGE 1 COPY 1");
  const std::size_t second = printed.find("FORM 20SK PAGE 1 COPY 2");
  ASSERT_NE(first, std::string::npos) << printed;
  ASSERT_NE(second, std::string::npos) << printed;
  const std::string copy1 = printed.substr(first, second - first);
  const std::string copy2 = printed.substr(second);
  for (const char* line :
       {"  17 6001\r\n", "  18 391\r\n", "   4 111-11-1111\r\n", "  50 Shareholder #1\r\n"})
    EXPECT_NE(copy1.find(line), std::string::npos) << line << copy1;
  for (const char* line : {"  17 4000\r\n", "  18 260\r\n", "  33 300\r\n", "  50 Shareholder #2\r\n"})
    EXPECT_NE(copy2.find(line), std::string::npos) << line << copy2;
}

// Three shareholders of 33.3333 % through the print run, each with its letter, Schedule K holding only the
// rental net: 3,000 of rents and 300 of the further item (slot 601 = 100 for the last). Each K-1 and each
// letter show line 2 of 1,000 + 100 (the last 3,000 - 2,000 + 100), 3,300 in all, and no scratch file is
// left.
TEST_F(ShareholderK1Test, PrintRunOfThreeShareholdersAddsUpAndLeavesNoScratchFile) {
  test::WriteFile("STranK1.Dft", "Your income is @shr.\r\n");
  test::WriteFile("VIEWCODE.S", "Codes\r\n1\r\n0\r\n0\r\nCode\r\n\"@shr\",\"Income share\",1,1,0\r\n");
  Start(
      "AmountsArray(750) = 0\nAmountsArray(753) = 0\nAmountsArray(758) = 0\nAmountsArray(797) = 3\n"
      "AmountsArray(601) = 100\nEntryText32(73) = \"Y\"\n"
      "FormsDirectory = \"" +
          test::SourcePath("forms").string() +
          "/\"\nPrintPhaseFlagC = -1\n"
          "PrintQueue(1).PrintCode = \"20SK\"\nPrintQueue(1).FormCode = \"20SK\"\n"
          "PrintQueue(1).NextStage = 5\nPrintQueue(1).InstanceDataFile = 2\n"
          "PrintQueue(1).SelectionIndex = 1\nPrintQueue(1).CopyCount = 3\n"
          "dim PrintJobs 0 1\nPrintJobs(1).PrintCode = \"20SK\"\n"
          "PrintJobs(1).SelectionIndex = 1\nPrintJobs(1).CopyCount = 3\n"
          "dim SelectionStrings 0 50\nPrintCtl(1).JobCount = 1\nPrintCtl(1).DispatchMark = -99\n",
      "record 1: D411=\"3000\" D424=\"300\"\n",
      "record 2: D283=\"33.3333\" H19=\"One\"\nrecord 2: D283=\"33.3333\" H19=\"Two\"\n"
      "record 2: D283=\"33.3333\" H19=\"Three\"\n");
  std::ostringstream err;
  ASSERT_EQ(RunChain(*m, BuildProgramRegistry(), "NATFORMS", err), 0) << err.str();

  const std::string printed = test::ReadFile("SK.prt");
  for (int copy = 1; copy <= 3; ++copy) {
    const std::size_t at = printed.find("FORM 20SK PAGE 1 COPY " + std::to_string(copy));
    ASSERT_NE(at, std::string::npos) << printed;
    const std::size_t end = printed.find("FORM 20SK PAGE 2 COPY " + std::to_string(copy), at);
    EXPECT_NE(printed.substr(at, end - at).find("  18 1100\r\n"), std::string::npos) << "copy " << copy;
  }
  // Every amount of the three shareholders' pages adds up: line 2 3,300; the Form 8825 column's rents and
  // gross rents 3,000, the further item 300 and the net 3,300.
  const std::vector<test::CopiesTotal> kTotals = {
      {1, 18, "3300"}, {8, 11, "3000"}, {8, 87, "3000"}, {8, 89, "300"}, {8, 99, "3300"}};
  // Dates, the form's mark, the shareholders' names and labels.
  const std::set<std::pair<int, int>> kTexts = {{1, 1},  {1, 2},  {1, 3}, {1, 50},
                                                {2, 24}, {2, 59}, {8, 1}, {8, 100}};
  test::ExpectCopiesAddUp(test::PrintedCopies(printed, 3), kTotals, kTexts);

  const std::string letters = test::ReadFile("SKSTMT.TXT");
  int shown = 0;
  for (std::size_t p = letters.find("Your income is 1,100."); p != std::string::npos;
       p = letters.find("Your income is 1,100.", p + 1))
    ++shown;
  EXPECT_EQ(shown, 3) << letters;
  EXPECT_FALSE(std::filesystem::exists("K18825.$$$"));
}

}  // namespace
}  // namespace taxsuite
