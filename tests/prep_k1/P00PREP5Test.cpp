#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "K1Return.h"
#include "prep_k1/P0065K13.h"
#include "prep_k1/P0065K14.h"
#include "suite/ChainRunner.h"
#include "suite/Programs.h"

namespace taxsuite {
namespace {

using rt::Currency;

struct LineCase {
  int line;
  const char* text;
};

void ExpectLines(const test::K1ReturnTest& t, const std::vector<LineCase>& cases, const std::string& label,
                 const std::function<std::string(int)>& line) {
  (void)t;
  for (const LineCase& c : cases) {
    EXPECT_EQ(line(c.line), c.text) << label << ": FormLines " << c.line;
  }
}

class K1StageTest : public test::K1ReturnTest {
 protected:
  void Expect(const std::vector<LineCase>& cases, const std::string& label) {
    ExpectLines(*this, cases, label, [this](int k) { return Line(k); });
  }
};

// Partner 1 (50 %, allocation mode D): Schedule K item 0 10,000, item 1 -3,001, item 12 (D43) 700; D142
// 1,003; capital 20,003 at the beginning, change 2,500 - 500 + 9,000, distributions 3,000 and 600.
TEST_F(K1StageTest, Page1OfAPartnerSharesScheduleKAndTheCapitalAccount) {
  Start();
  Page(1, 1);
  Expect({{37, "5000"},
          {38, "-1500"},  // -1,500.5 rounded half up
          {49, "350"},
          {54, "0"},    // 12b(1): 4a + 4b + 4c + 4f
          {15, "502"},  // 1,003 x .5 = 501.5
          {33, "10002"},
          {34, "5500"},
          {35, "1800"},
          {36, "13702"},
          // 13,702 of the partners' 27,403 (13,702 + the designated 8,220 + 5,481): 50.00182...
          {28, "50.0018"},
          {12, "X"},
          {16, "Corporation"},
          {4, "11-1111111"},
          {64, "Partner #1"}},
         "partner 1");
  EXPECT_EQ(A(1107), rt::ToCurrency(0.5));
  EXPECT_EQ(A(1108), Currency::FromInt(1500));
  EXPECT_EQ(m->cb.CurrentChannel, 5);
  EXPECT_EQ(m->cb.PrintChannelTable(5).PageNumber(), 1);
}

// Partner 2 is designated and the fractions are complete (slot 1106 = 2): mode B prints the remainders.
TEST_F(K1StageTest, Page1OfTheDesignatedPartnerPrintsTheRemainders) {
  Start();
  Page(1, 2);
  Expect({{37, "3000"},  // 10,000 - 5,000 - 2,000
          {38, "-901"},  // -3,001 less -1,500 and -600 (-600.2 rounded half up)
          {49, "210"},   // 700 - 350 - 140
          {15, "300"},   // slot 368: 1,003 - 502 - 201
          {33, "6000"},  // 20,003 - 10,002 - 4,001
          {34, "3300"},
          {35, "1080"},  // 900 + 180
          {36, "8220"},
          {28, "29.9967"},  // 100 - 50.0018 - 20.0015
          {16, "Individual"},
          {4, "222-22-2222"}},
         "partner 2");
}

TEST_F(K1StageTest, Page2TakesTheDistributionsOfPage1AndSelfEmploymentOfGeneralPartners) {
  Start("AmountsArray(29) = 5001\n");  // Schedule K line 15a
  Page(1, 1);
  Page(2, 1);
  Expect({{5, "0"},  // a corporation has no self-employment earnings
          {28, "1500"},
          {29, "300"},
          {31, "0"},
          {33, "See Statement(s) Attached"},  // D209 holds page 3 data
          {61, "Partner #1"}},
         "partner 1");
  EXPECT_EQ(m->cb.SkipPageFlag, 0);

  Page(1, 2);
  Page(2, 2);
  Expect({{5, "1500"},  // a general individual: 5,001 x .3 = 1,500.3
          {28, "900"},
          {29, "180"}},
         "partner 2");

  Page(1, 3);
  Page(2, 3);
  Expect({{5, "0"}}, "partner 3, limited");
}

TEST_F(K1StageTest, EmptyPage2IsNotPrinted) {
  // No distributions and no later-page data: every amount line of page 2 is "0".
  Start("D158 = \"\"\nD159 = \"\"\nD209 = \"\"\nD211 = \"\"\nAmountsArray(141) = 0\nC78 = \"\"\n");
  Page(1, 1);
  Page(2, 1);
  EXPECT_EQ(Line(28), "0");
  EXPECT_EQ(m->cb.SkipPageFlag, -1);

  // A text line alone prints the page.
  m->cb.ReturnFlags(69) = "Y";
  m->cb.EntryText73(70) = "Held through a nominee";
  m->cb.FormLines(33) = "";
  m->cb.SkipPageFlag = 0;
  m->cb.FormPage = 2;
  P00PREP5::PreparePage2(*m);
  EXPECT_EQ(Line(33), "Held through a nominee");
  EXPECT_EQ(m->cb.SkipPageFlag, 0);
}

TEST_F(K1StageTest, Pages3And4ShareTheirSlots) {
  Start();
  Page(1, 1);
  LoadPartner(1);
  m->cb.FormPage = 3;
  P0065K13::FillK1Page3(*m);
  // D209 4,000 and D211 -900 (slots 550, 551) at 50 %; the credits at 10 % and 20 %.
  Expect({{3, "2000"}, {4, "200"}, {5, "-450"}, {6, "-90"}, {8, "0"}, {9, "0"}, {40, "Partner #1"}},
         "page 3");
  m->cb.FormPage = 4;
  P0065K14::FillK1Page4(*m);
  // C78 2,500 (slot 570) and slot 141 700 (574, the fifth amount, moved from 27 to 35).
  Expect({{23, "1250"}, {24, "0"}, {35, "350"}, {55, "0"}, {61, "0"}, {64, "Partner #1"}}, "page 4");

  // The designated partner of mode B prints the stored remainders: 4,000 - 2,000 - 800 and -900 + 450 + 180.
  LoadPartner(2);
  P0065K13::FillK1Page3(*m);
  Expect({{3, "1200"}, {4, "120"}, {5, "-270"}, {6, "-54"}}, "page 3, partner 2");

  // Print choice "S": page 4 is suppressed and nothing of it filled.
  m->cb.FormLines(23) = "";
  m->cb.FormPrintFlags(175) = "S";
  P0065K14::FillK1Page4(*m);
  EXPECT_EQ(m->cb.SkipPageFlag, -1);
  EXPECT_EQ(Line(23), "");
}

// A return of two partners (60 / 40, partner 1 designated) for a print run through the dispatcher of
// their K-1 form sets, with a property whose rents of 1,001 the two share and `more` properties after it.
std::string PrintRunReturn(int more = 0, const std::string& lines = "") {
  std::string properties = "record 1: D427=\"1001\"\n";
  for (int k = 0; k < more; ++k) properties += "record 1: D427=\"10\"\n";
  return "ReturnTypeLetter = \"P\"\nTaxYearDigits = \"95\"\nReturnBaseName = \"K1\"\n"
         "FormsDirectory = \"" +
         test::SourcePath("forms").string() +
         "/\"\n"
         "PrintPhaseFlagC = -1\n"
         "PrintChannelTable(5).Target = \"K1STMT.TXT\"\n"
         "AmountsArray(43) = 1001\n"
         "DataFileTable(1).Layout = \"PPROP.LAY\"\nDataFileTable(1).Data = \"K1.P01\"\n" +
         properties + lines +
         "DataFileTable(2).Layout = \"PPART.LAY\"\nDataFileTable(2).Data = \"K1.P02\"\n"
         "record 2: A63=\"1\" A64=\"I\" D357=\"60\" D360=\"60\" D361=\"60\" D351=\"111111111\"\n"
         "record 2: A63=\"1\" A64=\"I\" D357=\"40\" D360=\"40\" D361=\"40\" D351=\"222222222\"\n"
         "dim PrintQueue 0 1\n"
         "PrintQueue(1).PrintCode = \"65K1\"\nPrintQueue(1).FormCode = \"65K1\"\n"
         "PrintQueue(1).NextStage = 5\nPrintQueue(1).InstanceDataFile = 2\n"
         "PrintQueue(1).SelectionIndex = 1\nPrintQueue(1).CopyCount = 2\n"
         "dim PrintJobs 0 1\nPrintJobs(1).PrintCode = \"65K1\"\n"
         "PrintJobs(1).SelectionIndex = 1\nPrintJobs(1).CopyCount = 2\n"
         "dim SelectionStrings 0 50\nPrintCtl(1).JobCount = 1\nPrintCtl(1).DispatchMark = -99\n";
}

TEST_F(K1StageTest, PrintRunTakesThePartnersInOrderPage1First) {
  test::WriteFile("PPROP.LAY", test::kPropertyLayout);
  test::WriteFile("K1.RET", PrintRunReturn());
  STARTER::Start(*m, "K1.RET", "K1.RET");
  PCOMP08::AllocateScheduleK1(*m);
  std::ostringstream err;
  ASSERT_EQ(RunChain(*m, BuildProgramRegistry(), "NATFORMS", err), 0) << err.str();

  std::vector<std::string> stages;
  for (const std::string& line : m->rt.TranscriptLines()) {
    if (line.rfind("P00PREP5", 0) == 0) stages.push_back(line.substr(0, line.find(" -> ")));
  }
  ASSERT_EQ(stages.size(), 18u);  // nine pages of each partner
  EXPECT_EQ(stages[0], "P00PREP5 FormCode=\"65K1\" FormPage=1 FormInstance=1");
  EXPECT_EQ(stages[1], "P00PREP5 FormCode=\"65K1\" FormPage=2 FormInstance=1");
  EXPECT_EQ(stages[9], "P00PREP5 FormCode=\"65K1\" FormPage=1 FormInstance=2");

  // Page 1 of each partner: the shares of 1,001 (the designated partner takes 1,001 - 400) and line 2 from
  // the property (600.6 -> 601; the last partner 1,001 - 601).
  const std::string printed = test::ReadFile("K1.prt");
  const std::size_t first = printed.find("FORM 65K1 PAGE 1 COPY 1");
  const std::size_t second = printed.find("FORM 65K1 PAGE 1 COPY 2");
  ASSERT_NE(first, std::string::npos) << printed;
  ASSERT_NE(second, std::string::npos) << printed;
  EXPECT_LT(first, printed.find("FORM 65K1 PAGE 2 COPY 1"));
  const std::string copy1 = printed.substr(first, second - first);
  const std::string copy2 = printed.substr(second);
  EXPECT_NE(copy1.find("  37 601\r\n"), std::string::npos) << copy1;
  EXPECT_NE(copy1.find("  38 601\r\n"), std::string::npos) << copy1;
  EXPECT_NE(copy1.find("   4 111-11-1111\r\n"), std::string::npos) << copy1;
  EXPECT_NE(copy2.find("  37 400\r\n"), std::string::npos) << copy2;
  EXPECT_NE(copy2.find("  38 400\r\n"), std::string::npos) << copy2;
  EXPECT_NE(copy2.find("  64 Partner #2\r\n"), std::string::npos) << copy2;
}

// The scratch file goes with the last partner's form set, whether page 9 shows properties or not, and
// neither the return's folder nor the scratch directory keeps one after the print run.
TEST_F(K1StageTest, APrintRunLeavesNoScratchFile) {
  namespace fs = std::filesystem;
  for (int properties : {1, 4, 10}) {
    for (const char* f : {"K1.prt", "K1STMT.TXT"}) fs::remove(f);
    m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
    fs::create_directories("SCR");
    test::WriteFile("PPROP.LAY", test::kPropertyLayout);
    test::WriteFile("K1.RET",
                    PrintRunReturn(properties - 1, "ScratchDirectory = \"SCR\"\ndim HeadingVars 0 20\n"));
    STARTER::Start(*m, "K1.RET", "K1.RET");
    PCOMP08::AllocateScheduleK1(*m);
    std::ostringstream err;
    ASSERT_EQ(RunChain(*m, BuildProgramRegistry(), "NATFORMS", err), 0) << properties << ": " << err.str();
    EXPECT_NE(test::ReadFile("K1.prt").find("FORM 65K1 PAGE 8 COPY 2"), std::string::npos) << properties;
    EXPECT_TRUE(fs::is_empty("SCR")) << properties << " properties";
    EXPECT_FALSE(fs::exists("K18825.$$$")) << properties << " properties";
  }
}

}  // namespace
}  // namespace taxsuite
