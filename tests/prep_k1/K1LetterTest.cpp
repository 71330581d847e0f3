#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "K1Return.h"
#include "prep_k1/COPYTRAN.h"
#include "prep_k1/K1NUMS.h"
#include "prep_k1/K1TRAN.h"
#include "prep_k1/SETTRAN.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using rt::Currency;

std::vector<std::string> DosLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The firm's details the letter prints, and the letter option set.
constexpr const char* kFirm =
    "EntryText32(61) = \"SMITH & CO\"\nEntryText32(63) = \"100 First Ave\"\nEntryText32(64) = \"Chicago\"\n"
    "EntryText32(65) = \"IL\"\nEntryText32(66) = \"60601\"\nEntryText32(73) = \"Y\"\nAmountsArray(12) = "
    "1234567\n";

class K1LetterTest : public test::K1ReturnTest {
 protected:
  void Copies(int16_t mode = 1) {
    SETTRAN::SetTranNames(*m);
    COPYTRAN::CopyTranTemplates(*m, mode);
  }
};

TEST_F(K1LetterTest, TheMergedLetterOfAPartnerMatchesTheGoldenPrintFile) {
  Start(kFirm);
  for (const char* f : {"PTranK1.Dft", "VIEWCODE.P", "PARTNERS.ILT"}) {
    std::filesystem::copy_file(test::Fixture(std::string("letters/") + f), f);
  }
  LoadPartner(2);
  Copies();
  K1TRAN::PrintTransmittal(*m);

  // The firm's copy comes from the default and the client's from the firm's, byte for byte.
  const std::string dft = test::ReadFile("PTranK1.Dft");
  EXPECT_EQ(test::ReadFile("PTranK1.Dat"), dft);
  EXPECT_EQ(test::ReadFile("PARTNERS.K1Z"), dft);

  const std::vector<std::string> want = DosLines(test::ReadFile(test::Fixture("letters/PARTNER2.GLD")));
  const std::vector<std::string> got = DosLines(test::ReadFile("K1STMT.TXT"));
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    EXPECT_EQ(i < got.size() ? got[i] : "<missing>", i < want.size() ? want[i] : "<extra>")
        << "letter line " << i + 1;
  }
  EXPECT_EQ(m->cb.CurrentChannel, 5);
  EXPECT_EQ(m->cb.PreparerName, "SMITH & CO");
}

// Partner 1 (50 %, mode D), no property file so line 2 is slot 546 as it stands (0). By hand: item 0 10,000 x
// .5; item 12 700 x .5; capital 20,003 x .5 = 10,001.5 -> 10,002; change (2,500 - 500 + 9,000) x .5 = 5,500;
// distributions 3,000 x .5 and 600 x .5; end 10,002 - 1,800 + 5,500 = 13,702; line 15 1,003 x .5 = 501.5 ->
// 502.
TEST_F(K1LetterTest, PageOneOfTheK1PrintsTheLetterUnlessTheOptionSaysNo) {
  for (const char* option : {"Y", "N", " "}) {
    std::filesystem::remove("K1STMT.TXT");
    Start(std::string(kFirm) + "EntryText32(73) = \"" + option + "\"\n");
    for (const char* f : {"PTranK1.Dft", "VIEWCODE.P", "PARTNERS.ILT"}) {
      std::filesystem::copy_file(test::Fixture(std::string("letters/") + f), f,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    Page(1, 2);
    const std::vector<std::string> lines = std::filesystem::exists("K1STMT.TXT")
                                               ? DosLines(test::ReadFile("K1STMT.TXT"))
                                               : std::vector<std::string>{};
    const bool printed = !lines.empty() && lines.front() == "SMITH & CO";
    EXPECT_EQ(printed, *option == 'Y') << "option \"" << option << "\"";
    EXPECT_EQ(Line(37), "3000") << "the page's own lines stay";
  }
}

TEST_F(K1LetterTest, OwnerAmountsOfAPartnerAreWorkedOutIntoTheLetterSlots) {
  Start();
  LoadPartner(1);
  A(3068) = Currency::FromInt(9);  // cleared by the call
  Currency loss, profit;
  const int16_t owner = 0;
  K1NUMS::PartnershipOwnerAmounts(*m, loss, profit, owner);
  struct Case {
    int slot;
    Currency want;
  };
  const Case kCases[] = {{3000, Currency::FromInt(5000)},
                         {3001, Currency{}},
                         {3012, Currency::FromInt(350)},
                         {3061, Currency::FromInt(10002)},
                         {3062, Currency::FromInt(5500)},
                         {3063, Currency::FromInt(1800)},
                         {3064, Currency::FromInt(13702)},
                         {3065, Currency::FromInt(50)},
                         {3066, rt::ToCurrency(50.0018)},
                         {3067, Currency::FromInt(502)},
                         {3045, Currency::FromInt(1500)},
                         {3046, Currency::FromInt(300)},
                         {3068, Currency{}},
                         {1107, rt::ToCurrency(0.5)}};
  for (const Case& c : kCases) {
    EXPECT_EQ(A(c.slot), c.want) << "slot " << c.slot << ": want " << rt::Str(c.want) << " got "
                                 << rt::Str(A(c.slot));
  }
  EXPECT_EQ(loss, Currency::FromInt(50));
  EXPECT_EQ(profit, Currency::FromInt(50));
  EXPECT_EQ(m->cb.CurrentDataFile, 0);
}

// The letter's pass over the partners repeats the page's without its progress messages: the message line
// still shows what the page's own pass left there.
TEST_F(K1LetterTest, TheLettersPassOverAllPartnersShowsNoProgress) {
  test::WriteFile("PPROP.LAY", test::kPropertyLayout);
  Start(test::kProperties);
  Page(1, 3);
  const std::string shown = m->rt.Screen().RowText(24);
  ASSERT_NE(shown.find("Printing FEDERAL forms"), std::string::npos) << shown;
  Currency loss, profit;
  const int16_t owner = 0;
  K1NUMS::PartnershipOwnerAmounts(*m, loss, profit, owner);
  EXPECT_EQ(m->rt.Screen().RowText(24), shown);
  // Line 2 of the last partner is the pass's remainder, as on the page.
  EXPECT_EQ(A(3001), Currency::FromInt(134));
}

TEST_F(K1LetterTest, AStateRunLeavesThePercentagesAsTheyCame) {
  Start();
  LoadPartner(3);
  m->cb.StatementSet = "IL";
  Currency loss = Currency::FromInt(7), profit = Currency::FromInt(8);
  const int16_t owner = 0;
  K1NUMS::PartnershipOwnerAmounts(*m, loss, profit, owner);
  EXPECT_EQ(loss, Currency::FromInt(7));
  EXPECT_EQ(profit, Currency::FromInt(8));
}

TEST_F(K1LetterTest, ClientCopiesThatExistAreKeptAndStatementSetIsCleared) {
  Start();
  test::WriteFile("PTranK1.Dft", "default\r\n");
  test::WriteFile("PARTNERS.K1Z", "edited for this client\r\n");
  m->cb.StatementSet = "NY";
  Copies();
  EXPECT_EQ(test::ReadFile("PARTNERS.K1Z"), "edited for this client\r\n");
  EXPECT_FALSE(std::filesystem::exists("PTranK1.Dat"))
      << "the firm's copy is only made for a missing client copy";
  EXPECT_EQ(m->cb.StatementSet, "");

  // A firm's copy that exists is not replaced from the default.
  std::filesystem::remove("PARTNERS.K1Z");
  test::WriteFile("PTranK1.Dat", "firm\r\n");
  Copies();
  EXPECT_EQ(test::ReadFile("PTranK1.Dat"), "firm\r\n");
  EXPECT_EQ(test::ReadFile("PARTNERS.K1Z"), "firm\r\n");

  // Any mode but 1 does nothing here.
  std::filesystem::remove("PARTNERS.K1Z");
  m->cb.StatementSet = "NY";
  Copies(2);
  EXPECT_FALSE(std::filesystem::exists("PARTNERS.K1Z"));
  EXPECT_EQ(m->cb.StatementSet, "NY");
}

TEST_F(K1LetterTest, EachStateWithLetterDataGetsItsOwnStateCopy) {
  Start();
  test::WriteFile("PARTNERS.CAT", "California\r\n");
  test::WriteFile("PARTNERS.NYT", "New York\r\n");
  test::WriteFile("PARTNERS.QQT", "no such state\r\n");
  test::WriteFile("PTranST.CAY", "Dear {XX} filer {??},\r\n");  // no firm's template for NY
  test::WriteFile("tranSt.tmp", "leftover\r\n");
  Copies();
  const std::string want = COPYTRAN::StateTemplateLine("Dear {XX} filer {??},", "{CA}", "California");
  EXPECT_EQ(test::ReadFile("PARTNERS.CAZ"), want + "\r\n");
  EXPECT_FALSE(std::filesystem::exists("PARTNERS.NYZ"));
  EXPECT_FALSE(std::filesystem::exists("PARTNERS.QQZ"));
  EXPECT_FALSE(std::filesystem::exists("tranSt.tmp"));
  EXPECT_EQ(m->cb.StatementSet, "");
  EXPECT_EQ(m->cb.TemplateNameTable(SETTRAN::kState, SETTRAN::kClientCopy), "PARTNERS.NYZ");
}

TEST(StateTemplateLine, TagsAndTheFirstNameAreSetIn) {
  struct Case {
    const char* line;
    const char* want;  // before the padding to 65
  };
  const Case kCases[] = {
      {"To {??} and {??}", "To {CA} and {CA}"},
      {"{XX} and {XX} again   ", "California and {XX} again"},
      {"{XX} tax {??}   ", "California tax {CA}"},
      {"", ""},
      {"1234567890123456789012345678901234567890123456789012345678901234567890",
       "12345678901234567890123456789012345678901234567890123456789012345"},
  };
  for (const Case& c : kCases) {
    std::string want = c.want;
    want.resize(65, ' ');
    EXPECT_EQ(COPYTRAN::StateTemplateLine(c.line, "{CA}", "California"), want) << "line \"" << c.line << "\"";
  }
}

TEST_F(K1LetterTest, AFirmWithoutATemplateGetsNoLetter) {
  Start(kFirm);
  LoadPartner(1);
  Copies();
  EXPECT_FALSE(std::filesystem::exists("PARTNERS.K1Z"));
  EXPECT_NO_THROW(K1TRAN::PrintTransmittal(*m));
  EXPECT_FALSE(std::filesystem::exists("K1STMT.TXT"));
  EXPECT_EQ(A(3000), Currency::FromInt(5000)) << "the owner amounts are still worked out";
}

TEST_F(K1LetterTest, TemplateReadersStopAtTheirLinesAndKeepLastForBlankFiles) {
  Start();
  std::string sixty;
  for (int i = 1; i <= 60; ++i)
    sixty += (i <= 30 || i > 50 ? "line " + std::to_string(i) : std::string("   ")) + "\r\n";
  test::WriteFile("T60.TXT", sixty);
  rt::DynArray<std::string> lines;
  int16_t last = 0;
  K1TRAN::LoadTemplateLines(*m, "T60.TXT", lines, last);
  EXPECT_EQ(last, 30);
  test::WriteFile("BLANK.TXT", "  \r\n\r\n");
  last = 0;
  K1TRAN::LoadTemplateLines(*m, "BLANK.TXT", lines, last);
  EXPECT_EQ(last, 0);
  EXPECT_EQ(lines(50), " ");

  std::string fed;
  for (int i = 1; i <= 125; ++i) fed += "fed " + std::to_string(i) + "\r\n";
  test::WriteFile("FED.TXT", fed);
  K1TRAN::LoadTemplateBlock(*m, "FED.TXT", lines, last, 9);
  EXPECT_EQ(lines(1), "fed 121");
  EXPECT_EQ(lines(5), "fed 125");
  EXPECT_EQ(lines(6), " ");
  EXPECT_EQ(last, 5);
}

}  // namespace
}  // namespace taxsuite
