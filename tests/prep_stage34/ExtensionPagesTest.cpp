/*
 * Checks the extension forms 8736, 8800 and 7004 as the stage 4 programs of the partnership, S
 * corporation and corporation fill them. A case sets the tax year and the answers, marks the form
 * lines with "pre", runs one page and compares the lines. The tax year decides most of the result:
 * a calendar year prints its year alone, another prints both dates, and a short one also gets a
 * reason box. The due date is worked out from the year's last day unless one was entered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemizedTitles.h"
#include "Stage3Return.h"
#include "prep_stage34/C00PREP4.h"
#include "prep_stage34/P00PREP4.h"
#include "prep_stage34/S00PREP4.h"

namespace taxsuite {
namespace {

// Name and address lines are stored at this width: "Alpha Partners", 14 characters, gets 59
// blanks. A text over 73 characters would make the unsigned count wrap and the constructor throw.
std::string Stored73(const std::string& text) {
  return text + std::string(73 - text.size(), ' ');
}

class ExtensionPages : public test::Stage3Test {
 protected:
  void Prefill() {
    for (int k = 1; k <= 60; ++k) L(k) = "pre";
  }
  // Both dates are six digits, month, day and two-digit year, with no separators: "070195" prints
  // as "7/1" and "95".
  void TaxYear(const std::string& begin, const std::string& end) {
    Set("C1", begin);
    Set("C2", end);
  }
  // The entity of every case: one name line, its city line.
  void Entity() {
    // H2 stays unset, which makes this a one-name entity. The nine digits of D1 print with a
    // hyphen, as 62701-1234.
    Set("H1", "Alpha Partners");
    Set("F1", "Springfield");
    Set("B1", "IL");
    Set("D1", "627011234");
  }
};

// Form 8736: the tax-year block alone (no due date, no boxes for the kind of year).
TEST_F(ExtensionPages, Form8736TaxYearAndShortYear) {
  struct Case {
    const char* begin;
    const char* end;
    const char* reason1;   // A3
    const char* reason2;   // A4
    const char* lines[8];  // FormLines 10 to 17
  };
  const char* pre = "pre";
  const Case kCases[] = {
      // 364 days between the first and last day: not a short year.
      {"010195", "123195", "", "", {"95", pre, pre, pre, pre, pre, pre, pre}},
      // 365 days; the end year is the year of the last day.
      {"070195", "063096", "", "", {pre, "7/1", "95", "6/30", "96", pre, pre, pre}},
      // 180 days with no reason answered: the none box.
      {"010195", "063095", "", "", {pre, "1/1", "95", "6/30", "95", pre, pre, "X"}},
      {"010195", "063095", "Y", "", {pre, "1/1", "95", "6/30", "95", "X", pre, pre}},
      // An answer of "N" is not blank: no box at all.
      {"010195", "063095", "", "N", {pre, "1/1", "95", "6/30", "95", pre, pre, pre}},
      {"040195", "123195", "y", "Y", {pre, "4/1", "95", "12/31", "95", pre, "X", pre}},
  };
  for (const Case& c : kCases) {
    Begin("P");
    Entity();
    TaxYear(c.begin, c.end);
    Set("A3", c.reason1);
    Set("A4", c.reason2);
    Prefill();
    EXPECT_EQ(Run(P00PREP4::Main, "8736", 1), "NATFORMS.exe");
    const std::string what = std::string(c.begin) + "-" + c.end + " reasons \"" + c.reason1 + "\" \"" +
                             c.reason2 + "\":" + Lines(10, 17);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(L(10 + k), c.lines[k]) << what << " FormLines(" << 10 + k << ")";
    EXPECT_EQ(L(1), "") << what;
    EXPECT_EQ(L(2), Stored73("Alpha Partners")) << what;
    EXPECT_EQ(L(5), "Springfield, IL  62701-1234") << what;
    EXPECT_EQ(L(7), "X") << what;
    EXPECT_EQ(L(9), "pre") << what;
  }
}

// Blank dates count no days between them, so the page takes the year as short.
TEST_F(ExtensionPages, BlankTaxYearIsShort) {
  Prefill();
  Run(P00PREP4::Main, "8736", 1);
  // Neither reason is answered here, so the short year falls to the none box.
  EXPECT_EQ(L(17), "X");
  EXPECT_EQ(L(10), "pre");
}

TEST_F(ExtensionPages, Form8800DueDate) {
  struct Case {
    const char* begin;
    const char* end;
    const char* entered;  // C160
    const char* monthDay;
    const char* year;
  };
  // The due month is the last month plus 10, less 12 with the year raised by one when it passes
  // 12. The day is the 15th whatever the last day was. An entered date is cut into pairs of
  // characters without trimming: in "  0415" the blank pair is month 0, "04" the day and "15" the
  // year.
  const Case kCases[] = {
      {"010195", "123195", "", "10/15", "96"},       // 12 + 10 = 22: October of the next year
      {"030195", "022996", "", "12/15", "96"},       // 2 + 10 = 12 stays in the year
      {"070195", "063096", "", "4/15", "97"},        // 6 + 10 = 16
      {"010195", "123195", "091596", "9/15", "96"},  // an entered date wins
      {"010195", "123195", "  0415", "0/4", "15"},   // read by its character places, as entered
  };
  for (const Case& c : kCases) {
    Begin("P");
    TaxYear(c.begin, c.end);
    Set("C160", c.entered);
    Prefill();
    Run(P00PREP4::Main, "8800", 1);
    const std::string what = std::string(c.end) + " entered \"" + c.entered + "\"";
    EXPECT_EQ(L(6), c.monthDay) << what;
    EXPECT_EQ(L(7), c.year) << what;
    EXPECT_EQ(L(9), "X") << what;
  }
}

TEST_F(ExtensionPages, Form8800PreparerBlockAndAnswers) {
  Entity();
  Set("H2", "Doing business as Alpha");
  TaxYear("070195", "063096");
  Set("A145", "N");
  Set("A147", "Y");
  M().cb.HeadingVars(10) = "Firm Name";
  M().cb.HeadingVars(12) = "1 Firm St";
  M().cb.HeadingVars(14) = "Chicago, IL  60601";
  Prefill();
  Run(P00PREP4::Main, "8800", 1);
  EXPECT_EQ(L(1), Stored73("Alpha Partners"));
  EXPECT_EQ(L(2), Stored73("Doing business as Alpha"));
  EXPECT_EQ(L(5), "Springfield, IL  62701-1234");
  EXPECT_EQ(L(11), "X");
  EXPECT_EQ(L(12), "pre");
  EXPECT_EQ(L(13), "7/1");
  EXPECT_EQ(L(14), "95");
  EXPECT_EQ(L(15), "6/30");
  EXPECT_EQ(L(16), "96");
  EXPECT_EQ(L(30), "pre");
  EXPECT_EQ(L(31), "X") << "answer 146 not \"Y\"";
  EXPECT_EQ(L(32), "Firm Name");
  EXPECT_EQ(L(33), "1 Firm St");
  EXPECT_EQ(L(34), "Chicago, IL  60601");

  Begin("P");
  Set("A145", "Y");
  Set("A146", "Y");
  Set("H98", "In care of");
  Set("H99", "2 Elm St");
  Set("G109", "Peoria");
  Set("B41", "IL");
  Set("D563", "61602");
  Prefill();
  Run(P00PREP4::Main, "8800", 1);
  EXPECT_EQ(L(11), "pre");
  EXPECT_EQ(L(30), "X");
  EXPECT_EQ(L(31), "pre");
  EXPECT_EQ(L(32), Stored73("In care of"));
  EXPECT_EQ(L(33), Stored73("2 Elm St"));
  EXPECT_EQ(L(34), "Peoria, IL  61602");
}

TEST_F(ExtensionPages, Form7004) {
  struct Case {
    const char* type;
    void (*program)(Machine&);
    const char* begin;
    const char* end;
    const char* dueAnswer;  // S A90, C A99
    const char* entered;    // S C131, C C181
    const char* reasons;    // first, second, third reason answers, one letter each
    const char* filer;      // C A54
    int filerBox;
    const char* lines[13];  // FormLines 21 to 33
  };
  const char* pre = "pre";
  const Case kCases[] = {
      {"S",
       S00PREP4::Main,
       "010195",
       "123195",
       "Y",
       "",
       "   ",
       "",
       18,
       {"9/15", "96", "X", "95", pre, pre, pre, pre, pre, pre, pre, pre, pre}},
      {"S",
       S00PREP4::Main,
       "070195",
       "063096",
       "N",
       "031596",
       "   ",
       "",
       18,
       {pre, pre, pre, pre, "X", "7/1", "95", "6/30", "96", pre, pre, pre, pre}},
      // 180 days with the third reason only.
      {"S",
       S00PREP4::Main,
       "010195",
       "063095",
       "Y",
       "031596",
       "  Y",
       "",
       18,
       {"3/15", "96", pre, pre, "X", "1/1", "95", "6/30", "95", pre, pre, pre, "X"}},
      {"C",
       C00PREP4::Main,
       "040195",
       "033196",
       "Y",
       "",
       "YY ",
       "Y",
       10,
       {"12/15", "96", pre, pre, "X", "4/1", "95", "3/31", "96", pre, pre, pre, pre}},
      {"C",
       C00PREP4::Main,
       "040195",
       "123195",
       "Y",
       "",
       "Y  ",
       "N",
       5,
       {"9/15", "96", pre, pre, "X", "4/1", "95", "12/31", "95", "X", pre, pre, pre}},
      {"C",
       C00PREP4::Main,
       "040195",
       "123195",
       "",
       "",
       "   ",
       "",
       5,
       {pre, pre, pre, pre, "X", "4/1", "95", "12/31", "95", pre, pre, "X", pre}},
  };
  for (const Case& c : kCases) {
    const bool s = std::string(c.type) == "S";
    Begin(c.type);
    TaxYear(c.begin, c.end);
    Set(s ? "A90" : "A99", c.dueAnswer);
    Set(s ? "C131" : "C181", c.entered);
    // The first row holds the S corporation's answer fields, the second the corporation's, both in
    // the order of the letters in the case's reasons text.
    const int reasons[2][3] = {{2, 3, 94}, {4, 5, 1}};
    for (int r = 0; r < 3; ++r)
      Set("A" + std::to_string(reasons[s ? 0 : 1][r]), std::string(1, c.reasons[r]));
    Set("A54", c.filer);
    Set("D403", "123456789");
    Set("D410", "987654321");
    Prefill();
    Run(c.program, "7004", 1);
    const std::string what = std::string(c.type) + " " + c.begin + "-" + c.end + " answer \"" + c.dueAnswer +
                             "\" reasons \"" + c.reasons + "\":" + Lines(21, 33);
    for (int k = 0; k < 13; ++k) EXPECT_EQ(L(21 + k), c.lines[k]) << what << " FormLines(" << 21 + k << ")";
    EXPECT_EQ(L(c.filerBox), "X") << what;
    // Exactly one of the three boxes is marked: 18 for the S corporation, 10 for a corporation
    // whose A54 is "Y", and 5 for one whose A54 is "N" or blank.
    for (int box : {5, 10, 18}) {
      if (box != c.filerBox) {
        EXPECT_EQ(L(box), "pre") << what << " FormLines(" << box << ")";
      }
    }
    EXPECT_EQ(L(4), "") << what << ": the city line of an empty address";
    // The S corporation's identification numbers, every third line from 35.
    EXPECT_EQ(L(35), s ? "12-3456789" : "pre") << what;
    EXPECT_EQ(L(38), s ? "" : "pre") << what;
    EXPECT_EQ(L(56), s ? "98-7654321" : "pre") << what;
    EXPECT_EQ(L(57), "pre") << what;
  }
}

TEST_F(ExtensionPages, Form7004ItemizedLists) {
  for (const char* type : {"S", "C"}) {
    Begin(type);
    // The list key starts with the return type's letter, so each program has to look for its own
    // list.
    const std::string key = std::string(type) + "7004";
    Load(test::KeyedEntries(1, key, 5, {2, 4}));
    Run(std::string(type) == "S" ? S00PREP4::Main : C00PREP4::Main, "7004", 1);
    EXPECT_EQ(test::ListTitles("STMT.PRN", key), (std::vector<std::string>{key + " Line 2", key + " Line 4"}))
        << type;
  }
}

// The partnership has no Form 7004, the S corporation no Forms 8800 and 8736.
TEST_F(ExtensionPages, OnlyTheirOwnPrograms) {
  struct Case {
    const char* type;
    void (*program)(Machine&);
    const char* code;
    int16_t page;
  };
  // The last two rows are forms the program does fill, but asked for page 2, which it leaves
  // alone.
  const Case kCases[] = {{"P", P00PREP4::Main, "7004", 1},
                         {"S", S00PREP4::Main, "8800", 1},
                         {"S", S00PREP4::Main, "8736", 1},
                         {"P", P00PREP4::Main, "8800", 2},
                         {"C", C00PREP4::Main, "7004", 2}};
  for (const Case& c : kCases) {
    Begin(c.type);
    // A short year gives a page that wrongly ran dates and a box to write, so the mistake would
    // show in the lines.
    TaxYear("010195", "063095");
    Prefill();
    EXPECT_EQ(Run(c.program, c.code, c.page), "NATFORMS.exe");
    for (int k = 1; k <= 60; ++k)
      EXPECT_EQ(L(k), "pre") << c.type << " " << c.code << " FormLines(" << k << ")";
  }
}

}  // namespace
}  // namespace taxsuite
