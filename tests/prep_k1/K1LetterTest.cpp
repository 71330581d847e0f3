#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "K1Return.h"
#include "StatementLines.h"
#include "prep_k1/COPYTRAN.h"
#include "prep_k1/K1NUMS.h"
#include "prep_k1/K1TRAN.h"
#include "prep_k1/SETTRAN.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "suite/ChainRunner.h"
#include "suite/Programs.h"

namespace taxsuite {
namespace {

using rt::Currency;
using test::DosLines;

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

// Partner 1 (50 %, mode D), no property file and slot 546 0, so line 2 is the page's share of slot 19:
// -3,001 x .5 = -1,500.5 -> -1,500. By hand: item 0 10,000 x .5; item 12 700 x .5; capital 20,003 x .5 =
// 10,001.5 -> 10,002; change (2,500 - 500 + 9,000) x .5 = 5,500; distributions 3,000 x .5 and 600 x .5; end
// 10,002 - 1,800 + 5,500 = 13,702; line 15 1,003 x .5 = 501.5 -> 502.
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
                         {3001, Currency::FromInt(-1500)},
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

// The letter's line 2 is the one page 1 prints: partner 3's own 5,000 (A68 "Y") in place of the pass's 134,
// so its "@shr" grows by 5,000 - 134 = 4,866.
TEST_F(K1LetterTest, TheLettersLine2IsThePagesWithTheEnteredAmount) {
  struct Case {
    const char* entry;
    const char* line2;
  };
  const Case kCases[] = {{"", "134"}, {"A68=\"Y\" D369=\"5000\" ", "5000"}};
  int64_t income[2] = {};
  for (int k = 0; k < 2; ++k) {
    for (const char* f : {"K1STMT.TXT", "PARTNERS.K1Z"}) std::filesystem::remove(f);
    test::WriteFile("PPROP.LAY", test::kPropertyLayout);
    test::WriteFile("PTranK1.Dft", "Income @shr.\r\n");
    test::WriteFile("VIEWCODE.P", "Codes\r\n1\r\n0\r\n0\r\nCode\r\n\"@shr\",\"Income\",1,1,0\r\n");
    Start(std::string(kFirm) + test::kProperties, "A63=\"2\"", std::string(kCases[k].entry) + "A63=\"2\"");
    Page(1, 3);
    EXPECT_EQ(Line(38), kCases[k].line2);
    EXPECT_EQ(A(3001), AmountOf(Line(38))) << kCases[k].line2;
    const std::vector<std::string> letter = DosLines(test::ReadFile("K1STMT.TXT"));
    ASSERT_FALSE(letter.empty());
    std::string digits;
    for (char c : letter.front()) {
      if ((c >= '0' && c <= '9') || c == '-') digits += c;
    }
    income[k] = std::stoll(digits);
  }
  EXPECT_EQ(income[1] - income[0], 4866);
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

TEST_F(K1LetterTest, ClientCopiesThatExistAreKeptAndStatementSetIsKept) {
  Start();
  test::WriteFile("PTranK1.Dft", "default\r\n");
  test::WriteFile("PARTNERS.K1Z", "edited for this client\r\n");
  m->cb.StatementSet = "NY";
  Copies();
  EXPECT_EQ(test::ReadFile("PARTNERS.K1Z"), "edited for this client\r\n");
  EXPECT_FALSE(std::filesystem::exists("PTranK1.Dat"))
      << "the firm's copy is only made for a missing client copy";
  EXPECT_EQ(m->cb.StatementSet, "NY");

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

// A state pass over page 1 (StatementSet "CA") prints the letter, whose copies walk the states of the
// return, and goes on with its own state.
TEST_F(K1LetterTest, AStatePassOverTheLetterKeepsItsState) {
  Start(kFirm);
  for (const char* f : {"PTranK1.Dft", "VIEWCODE.P", "PARTNERS.ILT"}) {
    std::filesystem::copy_file(test::Fixture(std::string("letters/") + f), f);
  }
  test::WriteFile("PARTNERS.NYT", "New York\r\n");
  test::WriteFile("PTranST.NYY", "Dear {XX} filer,\r\n");
  m->cb.StatementSet = "CA";
  Page(1, 2);
  EXPECT_EQ(m->cb.StatementSet, "CA");
  EXPECT_TRUE(std::filesystem::exists("PARTNERS.NYZ"));
  const std::vector<std::string> lines = DosLines(test::ReadFile("K1STMT.TXT"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "SMITH & CO");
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

// The fixture's three partners through the print run, each with its letter. Their K-1 line 2 adds up to
// the properties' net and the two further items: 567 - 201 + 1,000 - 700 = 666, of which partner 1 has 333
// (500 - 350 + 284 - 101), partner 2 199 (300 - 210 + 170 - 61) and the last 666 - 532 = 134. No scratch file
// is left.
TEST_F(K1LetterTest, PrintRunOfThreePartnersAddsUpAndLeavesNoScratchFile) {
  test::WriteFile("PPROP.LAY", test::kPropertyLayout);
  test::WriteFile("PTranK1.Dft", "Your profit share is @per percent.\r\n");
  test::WriteFile("VIEWCODE.P", "Codes\r\n1\r\n0\r\n0\r\nCode\r\n\"@per\",\"Profit share\",1,1,0\r\n");
  Start(std::string(kFirm) + test::kProperties + "FormsDirectory = \"" + test::SourcePath("forms").string() +
        "/\"\nPrintPhaseFlagC = -1\n"
        "dim PrintQueue 0 1\nPrintQueue(1).PrintCode = \"65K1\"\nPrintQueue(1).FormCode = \"65K1\"\n"
        "PrintQueue(1).NextStage = 5\nPrintQueue(1).InstanceDataFile = 2\n"
        "PrintQueue(1).SelectionIndex = 1\nPrintQueue(1).CopyCount = 3\n"
        "dim PrintJobs 0 1\nPrintJobs(1).PrintCode = \"65K1\"\n"
        "PrintJobs(1).SelectionIndex = 1\nPrintJobs(1).CopyCount = 3\n"
        "dim SelectionStrings 0 50\nPrintCtl(1).JobCount = 1\nPrintCtl(1).DispatchMark = -99\n");
  std::ostringstream err;
  ASSERT_EQ(RunChain(*m, BuildProgramRegistry(), "NATFORMS", err), 0) << err.str();

  const std::string printed = test::ReadFile("PARTNERS.prt");
  const char* const kLine2[] = {"333", "199", "134"};
  for (int copy = 1; copy <= 3; ++copy) {
    const std::size_t at = printed.find("FORM 65K1 PAGE 1 COPY " + std::to_string(copy));
    ASSERT_NE(at, std::string::npos) << printed;
    const std::size_t end = printed.find("FORM 65K1 PAGE 2 COPY " + std::to_string(copy), at);
    EXPECT_NE(printed.substr(at, end - at).find(std::string("  38 ") + kLine2[copy - 1] + "\r\n"),
              std::string::npos)
        << "copy " << copy;
  }
  // Every amount of the three partners' pages adds up to the partnership's figure. By hand: line 15 D142
  // 1,003; ownership 100 %; capital 20,003 at the start, 2,500 - 500 + 9,000 = 11,000 of change, 3,000 + 600
  // withdrawn, 20,003 - 3,600 + 11,000 = 27,403 at the end; line 1 10,000; line 2 666 as above; D43 700;
  // distributions 3,000 and 600; page 3 D209 4,000 and its 10 % 400, D211 -900 and its 20 % -180; page 4
  // C78 2,500 and slot 141 700; the Form 8825 columns: rents 1,001 and 100, advertising 333 and 301,
  // depreciation 101, expenses 434 and 301, gross rents 1,101, total expenses 735, D440 1,000, D441 -700, no
  // rounding left over, line 2 666.
  const std::vector<test::CopiesTotal> kTotals = {
      {1, 15, "1003"},  {1, 28, "100"}, {1, 33, "20003"}, {1, 34, "11000"}, {1, 35, "3600"}, {1, 36, "27403"},
      {1, 37, "10000"}, {1, 38, "666"}, {1, 49, "700"},   {2, 28, "3000"},  {2, 29, "600"},  {3, 3, "4000"},
      {3, 4, "400"},    {3, 5, "-900"}, {3, 6, "-180"},   {4, 23, "2500"},  {4, 35, "700"},  {8, 11, "1001"},
      {8, 12, "100"},   {8, 15, "333"}, {8, 16, "301"},   {8, 59, "101"},   {8, 83, "434"},  {8, 84, "301"},
      {8, 87, "1101"},  {8, 88, "735"}, {8, 89, "1000"},  {8, 90, "-700"},  {8, 92, "0"},    {8, 99, "666"}};
  // Dates, the form's check marks and kinds, the partners' numbers, names and labels.
  const std::set<std::pair<int, int>> kTexts = {{1, 1},  {1, 2}, {1, 3},  {1, 4},  {1, 12}, {1, 13}, {1, 16},
                                                {1, 64}, {2, 4}, {2, 33}, {2, 61}, {3, 2},  {3, 40}, {4, 2},
                                                {4, 64}, {8, 1}, {8, 2},  {8, 91}, {8, 100}};
  test::ExpectCopiesAddUp(test::PrintedCopies(printed, 3), kTotals, kTexts);

  const std::string letters = test::ReadFile("K1STMT.TXT");
  for (const char* share : {"50.0000", "30.0000", "20.0000"}) {
    EXPECT_NE(letters.find(std::string("Your profit share is ") + share + " percent."), std::string::npos)
        << share << "\n"
        << letters;
  }
  EXPECT_FALSE(std::filesystem::exists("K18825.$$$"));
}

// Merge codes for the merge cases: "@amt" twice (only the first entry may apply), values outside
// FilingInfoArray (0 to 20), past any 16-bit integer and outside the state amounts (1 to 17), and "@com" to
// catch partner data that holds it.
constexpr const char* kMergeCodes =
    "Merge codes\r\n8\r\n4\r\n0\r\nCode  Description\r\n"
    "\"@nam\",\"Partner name\",1,1,0\r\n\"@per\",\"Profit share\",1,1,0\r\n\"@com\",\"Entity\",1,1,0\r\n"
    "\"@big\",\"Past the items\",1,1,21\r\n\"@neg\",\"Before the items\",1,1,-1\r\n"
    "\"@amt\",\"Balance\",1,1,2\r\n\"@amt\",\"Balance again\",1,1,16\r\n"
    "\"@hug\",\"Past any integer\",1,1,40000\r\n"
    "\"~nam\",\"State name\",2,1,0\r\n\"~due\",\"Past the amounts\",2,1,18\r\n"
    "\"~low\",\"Before the amounts\",2,1,0\r\n\"~dat\",\"State due date\",2,1,1\r\n";

class K1MergeTest : public K1LetterTest {
 protected:
  // Partner 2's letter from the template (lines split at "\n"), without its closing blank and form-feed
  // lines, and what the message line shows after it.
  std::vector<std::string> Letter(const std::string& text) {
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    test::WriteFile("PARTNERS.K1Z", crlf + "\r\n");
    LoadPartner(2);
    SETTRAN::SetTranNames(*m);
    K1TRAN::PrintTransmittal(*m);
    std::vector<std::string> lines = DosLines(test::ReadFile("K1STMT.TXT"));
    EXPECT_GE(lines.size(), 2u);
    if (lines.size() >= 2 && lines.back() == "\f" && lines[lines.size() - 2].empty())
      lines.resize(lines.size() - 2);
    return lines;
  }
  // A fresh machine and return; no letter printed yet.
  void StartLetters(const std::string& from = "", const std::string& to = "") {
    for (const char* f : {"K1STMT.TXT", "PARTNERS.K1Z"}) std::filesystem::remove(f);
    m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
    Start(kFirm, from, to);
    test::WriteFile("VIEWCODE.P", kMergeCodes);
    test::WriteFile("PARTNERS.ILT", "Illinois\r\n\r\n\r\n\r\n\r\n\r\n\r\n41596,0,0\r\n");
    test::WriteFile("PARTNERS.NYT", "x~nam{NY}\r\n");
    test::WriteFile("PARTNERS.CAT", "@per\r\n");
    // What "~nam{/x}" would read if its state code became part of a file name.
    std::filesystem::create_directory("PARTNERS.");
    test::WriteFile("PARTNERS./xT", "LEAKED\r\n");
  }
  std::string Shown() const { return m->rt.Screen().RowText(24); }
};

TEST_F(K1MergeTest, EachCodeIsReplacedOnceAndWhatReplacedItIsNeverMergedAgain) {
  const std::string a60(60, 'a');
  const std::string x57(57, 'x');
  struct Case {
    const char* label;
    const char* address2;  // partner 2's second address line, in place of "Springfield, IL 62701"
    std::string text;
    std::vector<std::string> want;
    const char* shown;  // a text the message line shows after, or ""
  };
  const Case kCases[] = {
      {"at the start", "", "@per is your share.", {"30.0000 is your share."}, ""},
      {"in the middle", "", "Your share is @per percent.", {"Your share is 30.0000 percent."}, ""},
      {"at the end", "", "Your share: @per", {"Your share: 30.0000"}, ""},
      {"the first matching entry only", "", "Due @amt now.", {"Due $1,234,567 now."}, ""},
      {"inside merged data", "", "State ~nam{CA} @per", {"State @per 30.0000"}, ""},
      {"a code that names itself", "", "~nam{NY} ok", {"x~nam{NY} ok"}, ""},
      {"the block's code in the block's last line",
       "c/o @nam",
       "     @nam",
       {"     Beta Brown", "     12 Main Street", "     c/o @nam"},
       ""},
      {"an e-mail address holding another code",
       "bchen@company.com",
       "@nam",
       {"Beta Brown", "12 Main Street", "bchen@company.com"},
       ""},
      // 60 + 1 + 4 = 65: "tail" is carried; the block code behind "Dear " drops what stands in front of it,
      // so the carry prints on its own line first.
      {"a carry before a block code in mid-line",
       "",
       a60 + " tail\nDear @nam",
       {a60, "tail", "     Beta Brown", "     12 Main Street", "     Springfield, IL 62701"},
       ""},
      // 60 + 1 + 4 = 65 characters: the break at the blank carries "@per", which stays as it is.
      {"merged data in the carry", "", a60 + " ~nam{CA}\nnext line", {a60, "@per next line"}, ""},
      // 34 + 7 + 28 = 69: the last blank at or before column 64 is column 61.
      {"a long line with blanks",
       "",
       "Your profit share for the year is @per percent of all the profits.\nThank you.",
       {"Your profit share for the year is 30.0000 percent of all the", "profits. Thank you."},
       ""},
      // 7 + 62 = 69 without a blank: 64 characters, then the other 5 alone at the end.
      {"a long line without blanks", "", "@per" + std::string(62, 'x'), {"30.0000" + x57, "xxxxx"}, ""},
      {"an unknown code", "", "Code @xyz stays.", {"Code @xyz stays."}, ""},
      {"values out of range",
       "",
       "@big @neg ~due{IL} ~low{IL} ~dat{IL}\nnext @per",
       {"@big @neg ~due{IL} ~low{IL} 4/15/96", "next 30.0000"},
       ""},
      {"a value past any integer", "", "@hug @per", {"@hug 30.0000"}, ""},
      {"a state code that is no name",
       "",
       "~nam{/x} here ~nam{IL}",
       {"~nam{/x} here Illinois"},
       "State code \"/x\" of ~nam in PARTNERS.K1Z not accepted"},
  };
  for (const Case& c : kCases) {
    StartLetters(*c.address2 != '\0' ? "H34=\"Springfield, IL 62701\"" : "",
                 *c.address2 != '\0' ? std::string("H34=\"") + c.address2 + "\"" : "");
    const std::vector<std::string> got = Letter(c.text);
    EXPECT_EQ(got, c.want) << c.label;
    if (*c.shown != '\0') {
      EXPECT_NE(Shown().find(c.shown), std::string::npos) << c.label << ": " << Shown();
    }
  }
}

// A line that merging makes longer than 4,096 characters stops merging: the codes behind stay as text and
// the message names the partner. A shorter one merges to its end.
TEST_F(K1MergeTest, AMergedLineOverTheLimitStopsMerging) {
  struct Case {
    std::size_t filler;
    int merged;  // "30.0000" printed
    int raw;     // "@per" printed
  };
  const Case kCases[] = {{4100, 0, 1}, {4000, 1, 0}};
  for (const Case& c : kCases) {
    StartLetters();
    const std::vector<std::string> got = Letter(std::string(c.filler, 'x') + " @per");
    std::string all;
    for (const std::string& l : got) all += l;
    auto count = [&](const std::string& what) {
      int n = 0;
      for (std::size_t p = all.find(what); p != std::string::npos; p = all.find(what, p + 1)) ++n;
      return n;
    };
    EXPECT_EQ(count("30.0000"), c.merged) << c.filler;
    EXPECT_EQ(count("@per"), c.raw) << c.filler;
    EXPECT_EQ(Shown().find("Letter line too long, merge stopped: Beta Brown") != std::string::npos,
              c.raw == 1)
        << c.filler << ": " << Shown();
  }
}

// Without a template there is no letter, and without the view-code file the letter prints its codes as
// text: either way the message line names the missing file.
TEST_F(K1MergeTest, AMissingTemplateOrViewCodeFileIsNamed) {
  StartLetters();
  std::filesystem::remove("VIEWCODE.P");
  EXPECT_EQ(Letter("Dear @nam, your share is @per."),
            std::vector<std::string>{"Dear @nam, your share is @per."});
  EXPECT_NE(Shown().find("VIEWCODE.P not found"), std::string::npos) << Shown();

  StartLetters();
  LoadPartner(2);
  SETTRAN::SetTranNames(*m);
  K1TRAN::PrintTransmittal(*m);
  EXPECT_FALSE(std::filesystem::exists("K1STMT.TXT")) << "nothing is printed";
  EXPECT_NE(Shown().find("No K-1 letter: PARTNERS.K1Z not found"), std::string::npos) << Shown();
}

}  // namespace
}  // namespace taxsuite
