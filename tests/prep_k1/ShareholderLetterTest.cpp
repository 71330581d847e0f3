#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ShareholderReturn.h"
#include "StatementLines.h"
#include "prep_k1/COPYTRAN.h"
#include "prep_k1/K1NUMS.h"
#include "prep_k1/SETTRAN.h"

namespace taxsuite {
namespace {

namespace fs = std::filesystem;
using rt::Currency;

// Shareholder 1 with its own entries (switched on by A62): line 1 5,000.25, line 2 777, lines 20 to 22b.
constexpr const char* kOwnEntries =
    "record 2: D210=\"111111111\" D283=\"60\" H19=\"Ann Able\" D218=\"5000.25\" D219=\"777\" D260=\"12.5\" "
    "D261=\"3\" D262=\"4\" D263=\"-5\"\n"
    "record 2: D210=\" 22222222\" D283=\"40\" H19=\"Bob Baker\"\n";

class ShareholderLetterTest : public test::ShareholderK1Test {};

// After page 1 of shareholder 1 (slot 608 = 600 x .6 + 31 = 391; the page's line 2 is the entered 777, and
// so is the letter's).
TEST_F(ShareholderLetterTest, OwnerAmountsRepeatTheAllocationOfTheK1) {
  struct Case {
    const char* label;
    const char* extra;
    const char* statementSet;
    double percentIn;
    int16_t owner;
    double percentOut;
    double line0;  // slot 3000
    double line2;  // slot 3001
  };
  const Case kCases[] = {
      // No special allocations: the entered line 1 is ignored (10,001 x .6); line 2 the page's entered 777.
      {"federal", "", "", 0, 0, 60, 6001, 777},
      // A state run repeats the pass and takes the entered line 2.
      {"state", "", "IL", 0, 0, 0, 6001, 777},
      // A percentage given is rounded to four places and allocates as if no shareholder took remainders,
      // where the entered amount applies.
      {"percentage given", "", "", 33.33335, 0, 33.3334, 5000.25, 777},
      // The remainder test looks at the owner asked for, not at FormInstance; shareholder 2 has no line 2 of
      // its own, so the page pass's 391 stands.
      {"owner 2 takes the remainders", "AmountsArray(1356) = 2\nAmountsArray(801) = 4000.5\n", "", 0, 2, 60,
       4000.5, 391},
  };
  for (const Case& c : kCases) {
    Start(std::string("A62 = \"Y\"\n") + c.extra, test::kProperty, kOwnEntries);
    Page1(1);
    ASSERT_EQ(Line(18), "777") << c.label;
    m->cb.StatementSet = c.statementSet;
    Currency percent = rt::ToCurrency(c.percentIn);
    const int16_t owner = c.owner;
    K1NUMS::SCorpOwnerAmounts(*m, percent, owner);
    EXPECT_EQ(percent, rt::ToCurrency(c.percentOut)) << c.label;
    EXPECT_EQ(A(3000), rt::ToCurrency(c.line0)) << c.label;
    EXPECT_EQ(A(3001), rt::ToCurrency(c.line2)) << c.label;
    EXPECT_EQ(m->cb.CurrentDataFile, 0) << c.label;
    EXPECT_EQ(m->cb.DataFileTable(2).OpenFlag(), 0) << c.label;
  }
  // Shareholder 1's own lines 20 to 22b, and 4a, 4f and their sum on line 11b(1) at 60 %.
  EXPECT_EQ(A(3042), Currency{});  // the last case loaded shareholder 2
  Start("A62 = \"Y\"\n", test::kProperty, kOwnEntries);
  Page1(1);
  Currency percent;
  const int16_t owner = 0;
  K1NUMS::SCorpOwnerAmounts(*m, percent, owner);
  EXPECT_EQ(A(3042), rt::ToCurrency(12.5));
  EXPECT_EQ(A(3043), Currency::FromInt(3));
  EXPECT_EQ(A(3045), Currency::FromInt(-5));
  EXPECT_EQ(A(3003), Currency::FromInt(301));
  EXPECT_EQ(A(3008), Currency::FromInt(150));
  EXPECT_EQ(A(3016), Currency::FromInt(451));
}

// The letter of shareholder 1 on page 1: its percentage and the sum of its income lines, 6,001 + 391 (line 2
// from the rounding pass) + 301 + 150.
TEST_F(ShareholderLetterTest, Page1PrintsTheShareholdersLetter) {
  test::WriteFile("STranK1.Dft", "Your share is @per percent.\r\n\r\nIncome @shr.\r\n");
  test::WriteFile("VIEWCODE.S",
                  "S corporation view codes\r\n2\r\n0\r\n0\r\nCode  Description\r\n"
                  "\"@per\",\"Percentage\",1,1,0\r\n\"@shr\",\"Income share\",1,1,0\r\n");
  Start("EntryText32(73) = \"Y\"\n");
  Page1(1);
  const std::string printed = test::ReadFile("SKSTMT.TXT");
  EXPECT_NE(printed.find("Your share is 60.0000 percent."), std::string::npos) << printed;
  EXPECT_NE(printed.find("Income 6,843."), std::string::npos) << printed;
  EXPECT_TRUE(fs::exists("SK.K1Z"));
  EXPECT_EQ(m->cb.ChannelLineCount(5), 0);
}

std::string Numbered(const std::string& prefix, int count, const std::string& tail = "") {
  std::string text;
  for (int k = 1; k <= count; ++k) {
    const std::string n = std::to_string(k);
    text += prefix + std::string(3 - n.size(), '0') + n + tail + "\r\n";
  }
  return text;
}

std::vector<std::string> FileLines(const std::string& name) {
  return test::DosLines(test::ReadFile(name));
}

std::string Padded(const std::string& text) {
  std::string line = text;
  line.resize(64, ' ');
  return line;
}

// The installation with the individual package and the California and Illinois state programs: the old
// template (150 of its 165 lines) converted, the firm's missing copies made from the defaults.
TEST_F(ShareholderLetterTest, InstallationConvertsTheOldTemplateAndMakesTheFirmsCopies) {
  Start("ProgramDirectory = \"PRG/\"\n");
  fs::create_directory("PRG");
  test::WriteFile("ItranFd.Dft", Numbered("F", 120));
  test::WriteFile("ItranSt.Dft", Numbered("S", 75));
  test::WriteFile("trans.dat", Numbered("C", 150, " @com and @com" + std::string(60, 'x')));
  test::WriteFile("TranFd.Dft", "federal default\r\n");
  test::WriteFile("TranSC.Dft", "SC default\r\n");
  test::WriteFile("PRG/TranSC.Dat", "the firm's own SC letter\r\n");
  m->rt.SetProgramLookup([](std::string_view name) {
    return name == "ICOMP" || name == "CACOMP01" || name == "ILCOMP01" || name == "XXCOMP01";
  });
  const int16_t mode = 0;
  COPYTRAN::CopyTranTemplates(*m, mode);

  const std::vector<std::string> federal = FileLines("PRG/ItranFd.Dat");
  ASSERT_EQ(federal.size(), 120u);
  const std::string c16 = Padded("C016 @fna and @com" + std::string(60, 'x'));  // cut at 64
  EXPECT_EQ(federal[0], c16);
  struct Case {
    std::size_t line;
    std::string text;
  };
  const Case kFederal[] = {{60, "C075"}, {61, "F061"}, {75, "F075"},  {76, "C076"},
                           {90, "C090"}, {91, "F091"}, {105, "F105"}, {106, ""}};
  for (const Case& c : kFederal) {
    EXPECT_EQ(federal[c.line - 1].substr(0, 4), Padded(c.text).substr(0, 4)) << "federal line " << c.line;
    EXPECT_EQ(federal[c.line - 1].size(), 64u) << "federal line " << c.line;
  }
  EXPECT_EQ(federal[119], Padded(""));  // the old template ended at line 150

  for (const char* state : {"ITRANST.CAY", "ITRANST.ILY"}) {
    const std::vector<std::string> lines = FileLines(state);
    ASSERT_EQ(lines.size(), 75u) << state;
    const Case kState[] = {{1, "C091"}, {45, "C135"}, {46, "S046"}, {60, "S060"}, {61, "C136"}, {75, "C150"}};
    for (const Case& c : kState) EXPECT_EQ(lines[c.line - 1].substr(0, 4), c.text) << state << " " << c.line;
  }
  EXPECT_FALSE(fs::exists("ITRANST.XXY"));  // not a state code
  EXPECT_FALSE(fs::exists("tranSt.tmp"));
  EXPECT_FALSE(fs::exists("trans.dat"));
  EXPECT_EQ(test::ReadFile("PRG/TranFd.Dat"), "federal default\r\n");
  EXPECT_EQ(test::ReadFile("PRG/TranSC.Dat"), "the firm's own SC letter\r\n");
  EXPECT_FALSE(fs::exists("PRG/TranPR.Dat"));  // no default to copy
  EXPECT_EQ(m->cb.TemplateNameTable(SETTRAN::kK1, SETTRAN::kClientCopy), "SK.K1Z");
}

TEST_F(ShareholderLetterTest, InstallationWithoutTheIndividualPackageConvertsNothing) {
  Start("");
  test::WriteFile("trans.dat", Numbered("C", 165));
  m->rt.SetProgramLookup([](std::string_view) { return false; });
  const int16_t mode = 0;
  COPYTRAN::CopyTranTemplates(*m, mode);
  EXPECT_TRUE(fs::exists("trans.dat"));
  EXPECT_FALSE(fs::exists("ItranFd.Dat"));
}

}  // namespace
}  // namespace taxsuite
