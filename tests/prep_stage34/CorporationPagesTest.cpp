/*
 * Runs C00PREP4::Main for pages of a return begun as type "C" and checks the form lines, the skip
 * flag and the statement titles left in STMT.PRN. A table case begins a new return, sets its
 * fields, amounts or list entries, and runs one page. Where form lines matter, Prefill comes
 * before the run, so a line that still reads "pre" was left alone and an empty one was cleared.
 * Checks on the lines just outside a cleared block hold the page to its exact range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemizedTitles.h"
#include "Stage3Return.h"
#include "prep_stage34/C00PREP4.h"

namespace taxsuite {
namespace {

using Titles = std::vector<std::string>;

// The text may not exceed 73 characters: the subtraction is unsigned, so a longer one would wrap
// to a huge count and the string constructor would throw. "Beta Corp" has 9 characters and gets 64
// blanks.
std::string Stored73(const std::string& text) {
  return text + std::string(73 - text.size(), ' ');
}

class CorporationPages : public test::Stage3Test {
 protected:
  void SetUp() override {
    Stage3Test::SetUp();
    // Form8827Lists runs on this return; the table tests call Begin again for each case.
    Begin("C");
  }
  void Prefill() {
    for (int k = 1; k <= 100; ++k) L(k) = "pre";
  }
  void Option(int field, const std::string& value) { M().cb.EntryText32(field) = value; }
};

TEST_F(CorporationPages, Form1120XPage1) {
  struct Case {
    const char* secondName;  // H2
    const char* address;     // H48
    const char* backup;      // D243
    const char* option74;
    const char* option76;
    const char* line2;
    const char* line4;
    const char* line8;
    const char* line43;
    const char* line54;
    const char* line55to61;
  };
  const Case kCases[] = {
      {"", "", "", "N", "Y", "", "Beta Corp", "SAME", "pre", "pre", "pre"},
      {"Beta Holdings", "5 Old Rd", "1200", "N", "N", "Beta Corp", "Beta Holdings", "5 Old Rd",
       "Backup Withholding", "", "pre"},
      {"", " 5 Old Rd", "", "Y", "N", "", "Beta Corp", "SAME", "pre", "", ""},  // a leading blank is blank
      {"", "", " 1200", "Y", "Y", "", "Beta Corp", "SAME", "pre", "", ""},
  };
  for (const Case& c : kCases) {
    Begin("C");
    Set("H1", "Beta Corp");
    Set("H2", c.secondName);
    Set("H48", c.address);
    Set("D243", c.backup);
    Set("F1", "Dover");
    Set("B1", "DE");
    Set("D1", "19901");
    Option(74, c.option74);
    Option(76, c.option76);
    Prefill();
    EXPECT_EQ(Run(C00PREP4::Main, "20X", 1), "NATFORMS.exe");
    const std::string what = std::string("H2 \"") + c.secondName + "\" H48 \"" + c.address + "\" D243 \"" +
                             c.backup + "\" options " + c.option74 + c.option76;
    // Names and addresses arrive padded to 73 characters, but an emptied line and the word "SAME"
    // have no padding, so these two are compared as they stand.
    const auto stored = [](const char* s) {
      return *s == '\0' || std::string(s) == "SAME" ? std::string(s) : Stored73(s);
    };
    EXPECT_EQ(L(2), stored(c.line2)) << what;
    EXPECT_EQ(L(4), stored(c.line4)) << what;
    EXPECT_EQ(L(6), "Dover, DE  19901") << what;
    EXPECT_EQ(L(8), stored(c.line8)) << what;
    EXPECT_EQ(L(43), c.line43) << what;
    EXPECT_EQ(L(54), c.line54) << what;
    for (int k = 55; k <= 61; ++k) EXPECT_EQ(L(k), c.line55to61) << what << " FormLines(" << k << ")";
    EXPECT_EQ(L(62), "pre") << what;
  }
}

TEST_F(CorporationPages, Form1120XPage2) {
  struct Case {
    const char* box;          // A162
    const char* explanation;  // A163
    const char* line3;
    bool attached;
  };
  const Case kCases[] = {{"1", "1", "X", true}, {"Y", "2", "X", false}, {"y", "Y", "pre", false}};
  for (const Case& c : kCases) {
    Begin("C");
    Load(test::KeyedEntries(1, "1120X1", 10, {3}));
    Set("A162", c.box);
    Set("A163", c.explanation);
    Prefill();
    Run(C00PREP4::Main, "20X", 2);
    const std::string what = std::string("A162 \"") + c.box + "\" A163 \"" + c.explanation + "\"";
    EXPECT_EQ(L(3), c.line3) << what;
    EXPECT_EQ(L(4), c.attached ? "Statement Attached" : "pre") << what;
    for (int k = 5; k <= 57; ++k)
      EXPECT_EQ(L(k), c.attached ? "" : "pre") << what << " FormLines(" << k << ")";
    EXPECT_EQ(L(58), "pre") << what;
    EXPECT_EQ(L(2), "pre") << what;
    // The list prints in all three cases, whatever the two answers are.
    EXPECT_EQ(test::ListTitles("STMT.PRN", "1120X1"), Titles{"1120X1 Line 3"}) << what;
  }
}

// Each worksheet prints the "CCONTWKT" statements of its own line groups, in group order.
TEST_F(CorporationPages, WorksheetLineGroups) {
  struct Case {
    const char* code;
    Titles titles;
  };
  // All four worksheets get the same entries. WSD6A and WSD6B share out all eleven between them;
  // WSD5A and WSD5B take eight, and 85, 88 and 90 appear on neither.
  const std::vector<int> entries = {1, 3, 4, 7, 9, 12, 19, 20, 85, 88, 90};
  const Case kCases[] = {
      {"WSD6A", {"Line 1", "Line 3", "Line 7", "Line 9", "Line 19", "Line 20", "Line 85"}},
      {"WSD6B", {"Line 4", "Line 12", "Line 88", "Line 90"}},
      {"WSD5A", {"Line 1", "Line 9"}},
      {"WSD5B", {"Line 3", "Line 4", "Line 7", "Line 12", "Line 19", "Line 20"}},
  };
  for (const Case& c : kCases) {
    Begin("C");
    Load(test::KeyedEntries(1, "CCONTWKT", 90, entries));
    Run(C00PREP4::Main, c.code, 1);
    Titles expected;
    for (const std::string& t : c.titles) expected.push_back("CCONTWKT " + t);
    EXPECT_EQ(test::ListTitles("STMT.PRN", "CCONTWKT"), expected) << c.code;
  }
}

// The deduction lines always show as negative amounts; the lines between keep their texts.
TEST_F(CorporationPages, WorksheetLinesTurnNegative) {
  struct Case {
    const char* code;
    int lastNegative;  // the last pair is lastNegative - 2 and lastNegative
  };
  const Case kCases[] = {{"WSD6A", 75}, {"WSD6B", 75}, {"WSD5A", 25}, {"WSD5B", 25}};
  struct Line {
    int line;
    const char* text;
    const char* shown;
  };
  for (const Case& c : kCases) {
    Begin("C");
    Prefill();
    // The table is built inside the loop because its last three line numbers depend on the
    // worksheet: 73, 75 and 78, or 23, 25 and 28. An amount already negative keeps its sign, a
    // text with no number becomes "0", and " 1,500" is read only up to the comma, giving "-1".
    const Line kLines[] = {
        {4, "1250", "-1250"},
        {6, "-75.5", "-75.5"},
        {8, "", "0"},
        {10, " 1,500", "-1"},
        {13, ".25", "-.25"},
        {15, "pre", "0"},
        {5, "12", "12"},
        {9, "-3", "-3"},
        {c.lastNegative - 2, "40", "-40"},
        {c.lastNegative, "7", "-7"},
        {c.lastNegative + 3, "40", "40"},
    };
    // These texts must go in after Prefill, which would overwrite them with "pre".
    for (const Line& l : kLines) L(l.line) = l.text;
    Run(C00PREP4::Main, c.code, 1);
    for (const Line& l : kLines) {
      EXPECT_EQ(L(l.line), l.shown) << c.code << " FormLines(" << l.line << ") \"" << l.text << "\"";
    }
    EXPECT_EQ(L(11), "pre") << c.code;
    EXPECT_EQ(L(12), "pre") << c.code;
    EXPECT_EQ(L(c.lastNegative + 1), "pre") << c.code;
  }
}

TEST_F(CorporationPages, Form6765Page1) {
  struct Case {
    const char* election;  // A139
    const char* slot739;
    const char* slot748;
    const char* line11;
    const char* line18;
    const char* detail;  // FormLines 22 to 38
  };
  const Case kCases[] = {
      {"Y", "0", "0", "", "Sec. 280C", ""},
      {"y", "0.01", "0.01", "pre", "pre", "pre"},
      {"N", "-5", "0", "pre", "pre", ""},
  };
  for (const Case& c : kCases) {
    Begin("C");
    Set("A139", c.election);
    A(739) = test::Amount(c.slot739);
    A(748) = test::Amount(c.slot748);
    Prefill();
    Run(C00PREP4::Main, "6765", 1);
    const std::string what = std::string("A139 ") + c.election + " 739=" + c.slot739 + " 748=" + c.slot748;
    EXPECT_EQ(L(11), c.line11) << what;
    EXPECT_EQ(L(18), c.line18) << what;
    EXPECT_EQ(L(21), "pre") << what;
    for (int k = 22; k <= 38; ++k) EXPECT_EQ(L(k), c.detail) << what << " FormLines(" << k << ")";
    EXPECT_EQ(L(39), "pre") << what;
    EXPECT_EQ(M().cb.SkipPageFlag, 0) << what;
  }
}

TEST_F(CorporationPages, Form6765Page2SkipsButStillPrintsTheLists) {
  struct Case {
    const char* slot737;
    int16_t before;
    int16_t after;
  };
  // A zero in slot 737 sets the flag to -1. Any other amount leaves the flag as it was: the last
  // case enters with -1 and keeps it, so the page never clears a skip already set.
  const Case kCases[] = {{"0", 0, -1}, {"0.01", 0, 0}, {"250", -1, -1}};
  for (const Case& c : kCases) {
    Begin("C");
    Load(test::KeyedEntries(1, "C6765", 20, {5}));
    A(737) = test::Amount(c.slot737);
    M().cb.SkipPageFlag = c.before;
    Prefill();
    Run(C00PREP4::Main, "6765", 2);
    EXPECT_EQ(M().cb.SkipPageFlag, c.after) << "737=" << c.slot737 << " before " << c.before;
    EXPECT_EQ(test::ListTitles("STMT.PRN", "C6765"), Titles{"C6765 Line 5"}) << "737=" << c.slot737;
    EXPECT_EQ(L(11), "pre");
    EXPECT_EQ(L(22), "pre");
  }
}

TEST_F(CorporationPages, Form8827Lists) {
  Load(test::KeyedEntries(1, "C8827", 10, {1, 6}));
  Prefill();
  Run(C00PREP4::Main, "8827", 1);
  EXPECT_EQ(test::ListTitles("STMT.PRN", "C8827"), (Titles{"C8827 Line 1", "C8827 Line 6"}));
  for (int k = 1; k <= 100; ++k) EXPECT_EQ(L(k), "pre") << "FormLines(" << k << ")";

  // No Begin comes between the two runs, so page 1's titles would still be in the file and be read
  // as page 2's.
  std::filesystem::remove("STMT.PRN");
  Run(C00PREP4::Main, "8827", 2);
  EXPECT_EQ(test::ListTitles("STMT.PRN", "C8827"), Titles{}) << "page 2";
}

}  // namespace
}  // namespace taxsuite
