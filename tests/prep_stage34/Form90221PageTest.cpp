#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Stage3Return.h"
#include "prep_stage34/C00PREP4.h"
#include "prep_stage34/P00PREP4.h"
#include "prep_stage34/S00PREP4.h"
#include "shared/StatementFixture.h"

namespace taxsuite {
namespace {

using test::Padded;

// A form line and the text it should hold.
struct Expected {
  int element;
  std::string text;
};

using Account = std::map<std::string, std::string>;  // field name ("A108") to its value

const std::vector<std::string> kPartnershipLayout = {
    "A108", "A127", "H130", "H131", "H132", "H133", "H134", "H135", "H136", "H137", "H138",
    "D54",  "D55",  "D279", "D280", "D281", "D300", "G19",  "H139", "D52",  "D53",  "H140",
    "H141", "G20",  "G21",  "G22",  "G23",  "G24",  "A91",  "E3",   "A158"};
const std::vector<std::string> kCorporationLayout = {
    "A58",  "A59",  "H61",  "H62",  "H63",  "H64",  "H65", "H66", "H67",  "H68",  "H69",
    "D246", "D247", "D248", "D249", "D250", "D251", "G15", "H58", "D244", "D245", "H59",
    "H60",  "G16",  "G17",  "G18",  "G19",  "G20",  "A60", "E9",  "A61"};

class Form90221Page : public test::Stage3Test {
 protected:
  // A return of the type with its entity block: calendar 1995, one name line, Newark NJ.
  void Entity(const std::string& type) {
    Begin(type);
    Set("C1", "010195");
    Set("C2", "123195");
    Set("H1", "Alpha Partners");
    Set("F1", "Newark");
    Set("B1", "NJ");
    Set("D1", "07101");
    for (int k = 1; k <= 45; ++k) L(k) = "pre";
  }
  void Accounts(int file, const std::vector<std::string>& layout, const std::vector<Account>& accounts) {
    DataFile(file, layout);
    std::string lines;
    for (const Account& a : accounts) {
      lines += "record " + std::to_string(file) + ":";
      for (const auto& [field, value] : a) lines += " " + field + "=\"" + value + "\"";
      lines += "\n";
    }
    Load(lines);
  }
  static std::string Name(const std::string& text) { return text + std::string(73 - text.size(), ' '); }
};

// r1 signature authority with a co-owner (weighs 3), r5 with neither number nor address; r2 a domestic
// entity's account alone; r3 and r4 of the third kind.
const std::vector<Account> kPartnershipAccounts = {
    {{"A108", "1"},
     {"G19", "CH-100"},
     {"H139", "Hans Meier"},
     {"D52", "123456789"},
     {"H140", "Bahnhofstr. 1"},
     {"H141", "Zurich"},
     {"A127", "Y"},
     {"H130", "Eva Meier"},
     {"D54", "987654321"},
     {"H131", "Seestr. 9"}},
    {{"A108", "2"},
     {"G19", "GB-7"},
     {"H139", " Brit Ltd "},
     {"D53", "123456789"},
     {"H140", " 1 High St"},
     {"H141", "London"},
     {"A127", "N"},
     {"H130", "Not Shown"}},
    {{"A108", "3"},
     {"G20", "Bank of Nowhere"},
     {"G21", "Acct 55"},
     {"G22", "Street 5"},
     {"G23", "City"},
     {"G24", "Country"},
     {"A91", "3"},
     {"E3", "Trust"},
     {"A158", "2"}},
    {{"A108", "3"}, {"H139", "Second Holder"}, {"G20", "Other Bank"}, {"A91", "1"}, {"A158", "4"}},
    {{"A108", "1"}, {"G19", "CH-200"}, {"H139", "No Id Person"}},
};

TEST_F(Form90221Page, PartnershipFirstCopy) {
  Entity("P");
  Accounts(5, kPartnershipLayout, kPartnershipAccounts);
  EXPECT_EQ(Run(P00PREP4::Main, "90221", 1, 1), "NATFORMS.exe");

  const Expected kLines[] = {
      {1, "95"},
      {2, ""},
      {3, Name("Alpha Partners")},
      {5, "X"},
      {8, "Newark, NJ  07101"},
      {11, "X"},
      // Two signature accounts, one with a co-owner: the statement.
      {12, "See Attached Schedule"},
      {13, "pre"},
      {16, "X"},
      // One domestic entity's account: its holder on the form.
      {17, "pre"},
      {18, "Brit Ltd;  EIN:  12-3456789"},
      {19, "1 High St"},
      {20, "London"},
      {21, "pre"},
      {22, "pre"},
      // The first copy counts the third kind and shows the first of them, named by the entity.
      {23, "2"},
      {24, "pre"},
      {25, ""},
      {27, Name("Alpha Partners")},
      {26, "Bank of Nowhere"},
      {28, "Acct 55"},
      {31, "Street 5"},
      {30, "City"},
      {32, "Country"},
      {33, "pre"},
      {35, "X"},
      {36, "Trust"},
      {37, "pre"},
      {38, "X"},
      {40, "pre"},
  };
  for (const Expected& e : kLines) EXPECT_EQ(L(e.element), e.text) << "FormLines(" << e.element << ")";

  std::vector<std::string> expected = test::PageOneHeader();
  const std::vector<std::string> statement = {
      Padded("Form TD F 90-22.1"),
      Padded("Line 5 - Signature Authority with No Financial Interest"),
      std::string(80, '-'),
      Padded("Account:  CH-100"),
      Padded("  Hans Meier"),
      Padded("  123-45-6789"),
      Padded("  Bahnhofstr. 1"),
      Padded("  Zurich"),
      Padded(""),
      Padded("  Eva Meier"),
      Padded("  987-65-4321"),
      Padded("  Seestr. 9"),
      Padded(""),
      Padded("Account:  CH-200"),
      Padded("  No Id Person"),
      Padded(""),
      Padded(""),
  };
  expected.insert(expected.end(), statement.begin(), statement.end());
  EXPECT_TRUE(test::SameLines(expected, test::PrintedLines("STMT.PRN")));
}

TEST_F(Form90221Page, LaterCopyTakesItsThirdKindAccount) {
  Entity("P");
  Accounts(5, kPartnershipLayout, kPartnershipAccounts);
  Run(P00PREP4::Main, "90221", 1, 2);
  EXPECT_EQ(L(1), "95");
  EXPECT_EQ(L(5), "X");
  for (int k = 11; k <= 23; ++k) EXPECT_EQ(L(k), "") << "a later copy: FormLines(" << k << ")";
  EXPECT_EQ(L(24), "X") << "more than one account of the third kind";
  EXPECT_EQ(L(25), "pre");
  EXPECT_EQ(L(27), "Second Holder");
  EXPECT_EQ(L(26), "Other Bank");
  EXPECT_EQ(L(28), "");
  EXPECT_EQ(L(33), "X");
  EXPECT_EQ(L(35), "pre");
  EXPECT_EQ(L(40), "X");
  EXPECT_FALSE(std::filesystem::exists("STMT.PRN"));
}

// The S corporation's answers: a box answer ticks its box and leaves the third kind off every copy; no
// financial interest ticks box 11 with its sentence; the year shows when either date is a calendar one.
TEST_F(Form90221Page, SCorporationAnswersAndYear) {
  struct Case {
    const char *box21, *box22, *noInterest, *begin, *end;
    bool thirdKind;
    const char *year, *line11, *line13;
  };
  const std::string sentence = "No U.S. person had any financial interest in the foreign accounts.";
  const Case kCases[] = {
      {"Y", "N", "N", "010195", "123195", false, "95", "pre", "pre"},
      {"N", "Y", "Y", "070195", "063096", false, "pre", "X", sentence.c_str()},
      {"N", "N", "Y", "010195", "063095", true, "95", "X", sentence.c_str()},
      {"N", "N", "N", "070195", "123195", true, "95", "pre", "pre"},
  };
  for (const Case& c : kCases) {
    Entity("S");
    Set("C1", c.begin);
    Set("C2", c.end);
    Set("A79", c.box21);
    Set("A80", c.box22);
    Set("A78", c.noInterest);
    Accounts(5, {"A81", "A82", "H76", "G46", "G47", "A83", "A95"},
             {{{"A81", "3"}, {"G47", "S Bank"}, {"A83", "2"}, {"A95", "1"}}});
    Run(S00PREP4::Main, "90221", 1, 1);
    const std::string what = std::string(c.box21) + c.box22 + c.noInterest + " " + c.begin + "-" + c.end;
    EXPECT_EQ(L(7), "X") << what;
    EXPECT_EQ(L(21), *c.box21 == 'Y' ? "X" : "pre") << what;
    EXPECT_EQ(L(22), *c.box22 == 'Y' ? "X" : "pre") << what;
    EXPECT_EQ(L(1), c.year) << what;
    EXPECT_EQ(L(11), c.line11) << what;
    EXPECT_EQ(L(13), c.line13) << what;
    EXPECT_EQ(L(16), "pre") << what;
    EXPECT_EQ(L(23), c.thirdKind ? "1" : "pre") << what;
    EXPECT_EQ(L(26), c.thirdKind ? "S Bank" : "pre") << what;
    EXPECT_EQ(L(34), c.thirdKind ? "X" : "pre") << what;
    EXPECT_EQ(L(37), c.thirdKind ? "X" : "pre") << what;
    EXPECT_FALSE(std::filesystem::exists("STMT.PRN")) << what;
  }
}

// Without its account file the partnership prepares the page without accounts and creates no file; the
// corporation leaves the page alone.
TEST_F(Form90221Page, MissingAccountFile) {
  Entity("P");
  DataFile(5, kPartnershipLayout);
  Set("A25", "Y");
  Run(P00PREP4::Main, "90221", 1, 1);
  EXPECT_FALSE(std::filesystem::exists("TEST.D5"));
  EXPECT_EQ(L(5), "X");
  EXPECT_EQ(L(8), "Newark, NJ  07101");
  EXPECT_EQ(L(11), "X");
  EXPECT_EQ(L(12), "pre");
  EXPECT_EQ(L(23), "pre");

  Entity("C");
  DataFile(3, kCorporationLayout);
  Run(C00PREP4::Main, "90221", 1, 1);
  for (int k = 1; k <= 45; ++k) EXPECT_EQ(L(k), "pre") << "FormLines(" << k << ")";
}

// Every stage-4 page of each business type, on a return whose data files are named but absent, and again
// with them present and empty: the folder holds the same files with the same bytes afterwards, but for the
// statement file of channel 1.
TEST_F(Form90221Page, NoStageFourPageCreatesOrChangesAReturnFile) {
  struct Case {
    const char* type;
    void (*program)(Machine&);
    int dataFiles;
    std::vector<const char*> codes;
  };
  const Case kCases[] = {
      {"P", P00PREP4::Main, 5, {"8586", "8825A", "90221", "8822", "8800", "8825B", "8271", "8736"}},
      {"S", S00PREP4::Main, 5, {"8586", "8825B", "8825A", "90221", "8822", "7004", "8271"}},
      {"C",
       C00PREP4::Main,
       3,
       {"8586", "90221", "20X", "8822", "WSD6B", "WSD6A", "WSD5B", "WSD5A", "7004", "6765", "8827"}},
  };
  const auto folder = [] {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
      const std::string name = e.path().filename().string();
      if (name != "STMT.PRN") files[name] = test::ReadFile(name);
    }
    return files;
  };
  for (const bool present : {false, true}) {
    for (const Case& c : kCases) {
      for (const char* code : c.codes) {
        for (int16_t copy : {1, 2}) {
          for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove(e.path());
          Entity(c.type);
          for (int f = 1; f <= c.dataFiles; ++f) {
            DataFile(f, kPartnershipLayout);
            if (present) test::WriteFile("TEST.D" + std::to_string(f), "");
          }
          const auto before = folder();
          Run(c.program, code, 1, copy);
          EXPECT_EQ(folder(), before) << c.type << " form " << code << " copy " << copy
                                      << (present ? ", empty data files" : ", no data files");
        }
      }
    }
  }
}

// The corporation empties the lines of a kind shown on the statement or without accounts and ends its
// statement without an empty line.
TEST_F(Form90221Page, CorporationStatement) {
  Entity("C");
  Accounts(3, kCorporationLayout,
           {{{"A58", "2"},
             {"G15", "DE-1"},
             {"H58", "Acme GmbH"},
             {"D245", "987654321"},
             {"H59", "Hauptstr 2"},
             {"H60", "Berlin"},
             {"A59", "Y"},
             {"H61", "Otto Partner"},
             {"D246", "111223333"},
             {"H63", "Bonn"}}});
  EXPECT_EQ(Run(C00PREP4::Main, "90221", 1, 1), "NATFORMS.exe");
  const Expected kLines[] = {{1, "95"},   {7, "X"},  {11, "pre"},
                             {12, "pre"}, {13, ""},  {14, ""},
                             {15, ""},    {16, "X"}, {17, "See Attached Schedule"},
                             {18, ""},    {19, ""},  {20, ""},
                             {23, "pre"}};
  for (const Expected& e : kLines) EXPECT_EQ(L(e.element), e.text) << "FormLines(" << e.element << ")";

  std::vector<std::string> expected = test::PageOneHeader();
  const std::vector<std::string> statement = {
      Padded("Form TD F 90-22.1"),
      Padded("Line 6 - Financial Interest in Account Owned by a Domestic Entity"),
      std::string(80, '-'),
      Padded("Account:  DE-1"),
      Padded("  Acme GmbH"),
      Padded("  98-7654321"),
      Padded("  Hauptstr 2"),
      Padded("  Berlin"),
      Padded(""),
      Padded("  Otto Partner"),
      Padded("  111-22-3333"),
      Padded("  Bonn"),
  };
  expected.insert(expected.end(), statement.begin(), statement.end());
  EXPECT_TRUE(test::SameLines(expected, test::PrintedLines("STMT.PRN")));
}

// The empty line between accounts counts across both statements of a run.
TEST_F(Form90221Page, SecondStatementFollowsTheFirst) {
  Entity("P");
  Accounts(5, kPartnershipLayout,
           {{{"A108", "1"}, {"G19", "A-1"}, {"H139", "One"}},
            {{"A108", "2"}, {"G19", "B-1"}, {"H139", "Three"}},
            {{"A108", "1"}, {"G19", "A-2"}, {"H139", "Two"}},
            {{"A108", "2"}, {"G19", "B-2"}, {"H139", "Four"}}});
  Run(P00PREP4::Main, "90221", 1, 1);
  EXPECT_EQ(L(12), "See Attached Schedule");
  EXPECT_EQ(L(17), "See Attached Schedule");
  std::vector<std::string> expected = test::PageOneHeader();
  const std::vector<std::string> statements = {
      Padded("Form TD F 90-22.1"),
      Padded("Line 5 - Signature Authority with No Financial Interest"),
      std::string(80, '-'),
      Padded("Account:  A-1"),
      Padded("  One"),
      Padded(""),
      Padded(""),
      Padded("Account:  A-2"),
      Padded("  Two"),
      Padded(""),
      Padded(""),
      // The next statement's opening on a page under way, and its block's empty line.
      Padded(""),
      Padded(""),
      Padded("Form TD F 90-22.1"),
      Padded("Line 6 - Financial Interest in Account Owned by a Domestic Entity"),
      std::string(80, '-'),
      Padded(""),
      Padded("Account:  B-1"),
      Padded("  Three"),
      Padded(""),
      Padded(""),
      Padded("Account:  B-2"),
      Padded("  Four"),
      Padded(""),
      Padded(""),
  };
  expected.insert(expected.end(), statements.begin(), statements.end());
  EXPECT_TRUE(test::SameLines(expected, test::PrintedLines("STMT.PRN")));
}

}  // namespace
}  // namespace taxsuite
