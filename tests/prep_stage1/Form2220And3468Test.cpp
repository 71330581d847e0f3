/*
 * Tests the boxes, installment dates and statements of Form 2220 and the statements and marker of
 * Form 3468 across the stage programs. SetUp writes one list entry per statement key, Begin
 * prepares a new machine and removes the old print file, and Set then fills flags and amounts
 * before the stage runs. Because every key has an entry, the printed headings reveal which key a
 * page asked for. Results are read from the form lines and from STMT.PRN.
 */
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Stage1Fixture.h"
#include "prep_stage1/C00PREP1.h"
#include "prep_stage1/P00PREP1.h"
#include "prep_stage1/S00PREP1.h"
#include "shared/TextHelpers.h"

namespace taxsuite {
namespace {

using Stage = void (*)(Machine&);

// Day numbers: 1 January 1995 is 2,449,732.
constexpr const char* kApr15 = "2449836";  // + 31 + 28 + 31 + 14
constexpr const char* kJun15 = "2449897";  // + 30 + 31
constexpr const char* kSep15 = "2449989";  // + 30 + 31 + 31
constexpr const char* kDec15 = "2450080";  // + 30 + 31 + 30

class Form2220And3468Test : public test::Stage1Test {
 protected:
  static constexpr const char* kKeys[] = {"C2220", "S2220", "C3468", "S3468", "P3468"};

  // One keyed entry for each key, so that a statement shows which key a page printed.
  void SetUp() override {
    Stage1Test::SetUp();
    std::vector<test::ListItem> items;
    for (const char* key : kKeys)
      items.push_back({150, std::string("Entry of ") + key, "10", "", key, "1", ""});
    test::WriteListFiles("SAMPLE.OVF", "SAMPLE.LST", items);
  }
  void Begin(const std::string& code, int16_t page) {
    Fresh();
    // The tables below write amount slots as high as 1265, so the array is dimensioned after the
    // reset and before Set stores anything.
    m.cb.AmountsArray.Dim(0, 1300);
    for (int k = 1; k <= 5; ++k) {
      m.cb.ListKeyTable(k).SetKey(kKeys[k - 1]);
      m.cb.ListKeyTable(k).SetFirstField(1);
      m.cb.ListKeyTable(k).SetLastField(20);
    }
    std::filesystem::remove("STMT.PRN");
    Page(code, page);
  }
  // Must follow Begin, which replaces the machine state and would discard flags and amounts set
  // earlier.
  void Set(const std::vector<std::pair<int, const char*>>& flags,
           const std::vector<std::pair<int, const char*>>& amounts) {
    for (const auto& [n, c] : flags) m.cb.ReturnFlags(n) = c;
    Amounts(amounts);
  }
  // The heading under "Itemized List" of each statement printed.
  static std::vector<std::string> Statements() {
    std::vector<std::string> headings;
    // A page that prints no statement need not leave a file, so a missing one counts as an empty
    // list instead of a failed read.
    if (!std::filesystem::exists("STMT.PRN")) return headings;
    const std::vector<std::string> lines = test::PrintedLines("STMT.PRN");
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (Text::Trim(lines[i]) == "Itemized List") headings.push_back(Text::Trim(lines[i + 1]));
    }
    return headings;
  }
};

// Lines 4, 5 and 15 come filled in; a flag other than "Y" or a date that rounds to 0 leaves its line so.
TEST_F(Form2220And3468Test, Form2220BoxesAndInstallmentDates) {
  struct Case {
    const char* what;
    Stage stage;
    int16_t page;
    std::vector<std::pair<int, const char*>> flags;
    std::vector<std::pair<int, const char*>> amounts;
    std::map<int, std::string> lines;
    std::vector<std::string> statements;
  };
  // The four dates lie 80 slots apart, and the S corporation starts 80 later than the corporation:
  // 1007 against 927 on page 1, 1025 against 945 on page 2. Each row also fills a date slot of
  // another page or program, which must have no effect. Rounding comes before the date is formed,
  // so 2449989.6 becomes 2449990, that is 9/16/95. A plain 0 leaves the line here, whereas on the
  // 20W worksheet it empties it.
  const Case kCases[] = {
      {"corporation page 1",
       C00PREP1::Main,
       1,
       {{63, "Y"}, {43, "y"}, {44, "Y"}, {96, "Y"}},
       {{927, kApr15}, {1007, "0"}, {1087, kSep15}, {1167, kDec15}, {945, kJun15}},
       {{3, "X"},
        {4, "as found"},
        {5, "X"},
        {14, "4/15/95"},
        {15, "as found"},
        {16, "9/15/95"},
        {17, "12/15/95"}},
       {}},
      {"S corporation page 1",
       S00PREP1::Main,
       1,
       {{96, "Y"}, {65, "N"}, {66, "Y"}, {63, "Y"}, {43, "Y"}},
       {{1007, kApr15}, {1087, ".4"}, {1167, "2449989.6"}, {1247, kDec15}, {927, kJun15}},
       {{3, "X"},
        {4, "as found"},
        {5, "X"},
        {14, "4/15/95"},
        {15, "as found"},
        {16, "9/16/95"},
        {17, "12/15/95"}},
       {}},
      {"corporation page 2",
       C00PREP1::Main,
       2,
       {{63, "Y"}},
       {{945, kApr15}, {1025, "0"}, {1105, kSep15}, {1185, kDec15}, {927, kJun15}},
       {{3, "4/15/95"}, {4, "as found"}, {5, "9/15/95"}, {6, "12/15/95"}, {15, "as found"}},
       {"C2220 Line 1"}},
      {"S corporation page 2",
       S00PREP1::Main,
       2,
       {{96, "Y"}},
       {{1025, kApr15}, {1105, kJun15}, {1185, "0"}, {1265, kDec15}, {945, kSep15}},
       {{3, "4/15/95"}, {4, "6/15/95"}, {5, "as found"}, {6, "12/15/95"}, {15, "as found"}},
       {"S2220 Line 1"}},
  };
  for (const Case& c : kCases) {
    Begin("2220", c.page);
    for (int k : {4, 5, 15}) m.cb.FormLines(k) = "as found";
    Set(c.flags, c.amounts);
    Run(c.stage);
    EXPECT_TRUE(LinesAre(c.lines)) << c.what;
    EXPECT_EQ(Statements(), c.statements) << c.what;
  }
}

TEST_F(Form2220And3468Test, Form3468StatementsAndTheCorporationsMarker) {
  struct Case {
    Stage stage;
    const char* type;
    const char* slot909;
    bool emptied;
    const char* statement;
  };
  const Case kCases[] = {
      {C00PREP1::Main, "C", "1", true, "C3468 Line 1"},
      {C00PREP1::Main, "C", "2", false, "C3468 Line 1"},
      {C00PREP1::Main, "C", "1.0001", false, "C3468 Line 1"},  // exactly 1, not rounded
      {S00PREP1::Main, "S", "1", false, "S3468 Line 1"},       // only the corporation has the marker
      {P00PREP1::Main, "P", "1", false, "P3468 Line 1"},
  };
  for (const Case& c : kCases) {
    Begin("3468", 1);
    for (int k = 23; k <= 40; ++k) m.cb.FormLines(k) = "pre";
    Amount(909, c.slot909);
    // The S corporation stage returns its next program as "NATFORMS.Exe", with a capital E, and
    // the comparison is case-sensitive. Wrapping "S" in std::string compares the text; two bare
    // char pointers would compare addresses.
    EXPECT_EQ(Run(c.stage), c.type == std::string("S") ? "NATFORMS.Exe" : "NATFORMS.exe");
    const std::string what = std::string(c.type) + " slot 909 = " + c.slot909;
    for (int k = 23; k <= 40; ++k) {
      const bool inRange = k >= 24 && k <= 39;
      EXPECT_EQ(m.cb.FormLines(k), c.emptied && inRange ? "" : "pre") << what << ", line " << k;
    }
    EXPECT_EQ(Statements(), std::vector<std::string>{c.statement}) << what;
  }
}

// Pages without a block, and the partnership, which has no Form 2220: nothing changes, nothing prints.
TEST_F(Form2220And3468Test, OtherPagesPrepareNothing) {
  struct Case {
    Stage stage;
    const char* code;
    int16_t page;
  };
  const Case kCases[] = {
      {C00PREP1::Main, "2220", 3}, {S00PREP1::Main, "2220", 3}, {P00PREP1::Main, "2220", 2},
      {C00PREP1::Main, "3468", 2}, {S00PREP1::Main, "3468", 2}, {P00PREP1::Main, "3468", 2},
  };
  for (const Case& c : kCases) {
    Begin(c.code, c.page);
    // These are values that fill lines on the pages that do have a block, so an unchanged page
    // cannot be explained by missing input.
    Set({{63, "Y"}, {96, "Y"}}, {{909, "1"}, {927, kApr15}, {945, kApr15}, {1007, kApr15}, {1025, kApr15}});
    for (int k = 1; k <= 40; ++k) m.cb.FormLines(k) = "pre";
    Run(c.stage);
    const std::string what = std::string(c.code) + " page " + std::to_string(c.page);
    for (int k = 1; k <= 40; ++k) EXPECT_EQ(m.cb.FormLines(k), "pre") << what << ", line " << k;
    EXPECT_TRUE(Statements().empty()) << what;
  }
}

}  // namespace
}  // namespace taxsuite
