/*
 * Runs the partnership, S corporation and corporation page programs on Form 4797 and checks which
 * form lines they write. A test enters sales and amounts in the numbered A slots, usually fills
 * the form lines with "pre", runs page "4797A" or "4797B" and reads the lines back. A line still
 * holding "pre" was not written, while an empty one was cleared. Sales that do not fit on the page
 * go to STMT.PRN, which is compared with a golden file or searched for its heading. Loops call
 * Begin before entering each case's data, so that no case inherits the one before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Stage3Return.h"
#include "prep_stage34/C00PREP3.h"
#include "prep_stage34/P00PREP3.h"
#include "prep_stage34/S00PREP3.h"
#include "shared/PRTMISC0.h"
#include "shared/SUPPINFO.h"
#include "shared/StatementFixture.h"

namespace taxsuite {
namespace {

using test::Dollars;
using test::SaleLine;

class Form4797Page : public test::Stage3Test {
 protected:
  // Every line 1 to 130 as the dispatcher might have left it.
  void Prefill() {
    for (int k = 1; k <= 130; ++k) L(k) = "pre";
  }
  // The length of the list sets how far the check reaches; elements after it go unchecked.
  void ExpectLines(int first, const std::vector<std::string>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(L(first + static_cast<int>(i)), expected[i])
          << "FormLines(" << first + static_cast<int>(i) << ")";
    }
  }
};

TEST_F(Form4797Page, SalesGoToTheirPartsRows) {
  Sales({
      {"Truck", "010190", "061595", "5000", "2000", "6000"},
      {"Desk", "010195", "061595", "300", "0", "500"},
      {"Press", "010190", "061595", "9000", "1000", "8000", "45", "", "3000"},  // Part III
      {"Drill", "030195", "061595", "1000", "100", "1500", "45"},               // held 106 days
      {"Old car", "010190", "061595", "TRADED", "0", "3000"},
      {"Copier", "010190", "061595", "2000", "0", "1000", "", "", "S"},  // held short by choice
      {"Barn", "010190", "061595", "4000", "0", "1000", "", "C"},
      {"Land", "010190", "061595", "8000", "0", "1000", "", "I"},
      {"Lathe", "010190", "061595", "1000", "0", "1000", "50"},  // no gain: not Part III
      {"Crane", "010190", "061595", "5000", "900", "7000", "45", "", "1200"},
  });
  Prefill();
  A(219) = Dollars(1000);
  A(311) = Dollars(750);  // the Form 6252 gain
  EXPECT_EQ(Run(P00PREP3::Main, "4797A", 1), "NATFORMS.exe");

  // The gain is price plus depreciation less cost, 5000 + 2000 - 6000 = 1000, and stands in the
  // eighth element. A loss goes into the seventh without a sign, and the other of the two is left
  // empty.
  ExpectLines(4, {"Truck        ", "01/01/90", "06/15/95", "5000   ", "2000   ", "6000   ", "", "1000"});
  ExpectLines(12, {"Lathe        ", "01/01/90", "06/15/95", "1000   ", "0      ", "1000   ", "", "0"});
  // The 1200 at the end of Crane's entry replaces its depreciation of 900, which makes the loss
  // 7000 - 5000 - 1200 = 800 instead of 1100.
  ExpectLines(20, {"Crane        ", "01/01/90", "06/15/95", "5000   ", "1200   ", "7000   ", "800", ""});
  // Without an overflow the unused rows are not cleared; they keep whatever was there.
  for (int k = 28; k <= 51; ++k) EXPECT_EQ(L(k), "pre") << "Part I row 4 to 6, FormLines(" << k << ")";
  EXPECT_EQ(L(61), "pre");
  // The Form 6252 amount takes the first Part II row and pushes the sales down to 70. Without it
  // they start at 62, as in the overflow test below.
  ExpectLines(62, {"From Form 6252", "", "", "", "", "", "", "750"});
  ExpectLines(70, {"Desk         ", "01/01/95", "06/15/95", "300    ", "0      ", "500    ", "200", ""});
  ExpectLines(78, {"Drill        ", "03/01/95", "06/15/95", "1000   ", "100    ", "1500   ", "400", ""});
  ExpectLines(86, {"Copier       ", "01/01/90", "06/15/95", "2000   ", "0      ", "1000   ", "", "1000"});
  for (int k = 94; k <= 123; ++k) EXPECT_EQ(L(k), "pre") << "FormLines(" << k << ")";
  EXPECT_FALSE(std::filesystem::exists("STMT.PRN")) << "no Part overflowed";
}

TEST_F(Form4797Page, LastLineOfPartOne) {
  struct Case {
    const char* net;
    const char* prior;
    const char* expected;
  };
  const Case kCases[] = {
      {"100", "300", "0"}, {"500", "500", "0"},   {"300", "100", "pre"},
      {"0", "0", "pre"},   {"0.2", "0.4", "pre"},  // both round to 0
      {"0.2", "0.6", "0"},
  };
  for (const Case& c : kCases) {
    Begin("P");
    Prefill();
    A(219) = Dollars(1);  // not an empty page
    A(227) = test::Amount(c.net);
    A(228) = test::Amount(c.prior);
    Run(P00PREP3::Main, "4797A", 1);
    EXPECT_EQ(L(61), c.expected) << "B+9 " << c.net << " B+10 " << c.prior;
  }
}

// With nothing entered and nothing computed the page is emptied; the partnership does not test B+2.
TEST_F(Form4797Page, EmptyPage) {
  struct Case {
    const char* type;
    void (*program)(Machine&);
    int b;
    const char* field;
    int offset;  // a slot B + offset that holds 1; -1 for none
    bool emptied;
  };
  // The base slot depends on the return type: 218, 477 or 618. Not every filled slot saves the
  // page: B+21 does for a partnership and B+19 for a corporation, but B+7 does not for a
  // corporation, while B+2 counts only for the S corporation.
  const Case kCases[] = {
      {"P", P00PREP3::Main, 218, "", -1, true},      {"P", P00PREP3::Main, 218, "D298", -1, false},
      {"P", P00PREP3::Main, 218, "D306", -1, false}, {"P", P00PREP3::Main, 218, "", 2, true},
      {"P", P00PREP3::Main, 218, "", 21, false},     {"S", S00PREP3::Main, 477, "", 2, false},
      {"S", S00PREP3::Main, 477, "D437", -1, false}, {"C", C00PREP3::Main, 618, "", 7, true},
      {"C", C00PREP3::Main, 618, "D340", -1, false}, {"C", C00PREP3::Main, 618, "", 19, false},
  };
  for (const Case& c : kCases) {
    Begin(c.type);
    Prefill();
    if (*c.field != '\0') Set(c.field, "5");
    if (c.offset >= 0) A(c.b + c.offset) = Dollars(1);
    Run(c.program, "4797A", 1);
    const std::string what =
        std::string(c.type) + " field " + c.field + " slot B+" + std::to_string(c.offset);
    // Clearing runs from element 3 to 123. The neighbours 2 and 124 must survive even on an
    // emptied page, so both ends are checked from either side.
    EXPECT_EQ(L(2), "pre") << what;
    EXPECT_EQ(L(3), c.emptied ? "" : "pre") << what;
    EXPECT_EQ(L(123), c.emptied ? "" : "pre") << what;
    EXPECT_EQ(L(124), "pre") << what;
  }
}

// The form name alone is not enough: page number 2 must leave even an otherwise empty page
// uncleared.
TEST_F(Form4797Page, OtherPagesAreLeftAlone) {
  Prefill();
  EXPECT_EQ(Run(P00PREP3::Main, "4797A", 2), "NATFORMS.exe");
  EXPECT_EQ(L(3), "pre");
}

// Seven Part I sales on the page: the summary row and the statement of all the Part's sales.
TEST_F(Form4797Page, PartOneOverflowPrintsTheSalesStatement) {
  std::vector<SaleLine> sales = {
      {"Truck A", "010190", "061595", "5000", "2000", "6000"},
      {"Truck B", "010190", "061595", "4000", "0", "4500"},
      {"Shed", "010190", "061595", "2000", "500", "1000", "", "C"},  // not on the page, in the statement
      {"Lathe", "VARIOU", "061595", "3000", "1000", "2500", "", "", "L"},
      {"Press", "010190", "061595", "9000", "1000", "8000", "45"},  // Part III
  };
  for (const char* tool : {"Tool 1", "Tool 2", "Tool 3", "Tool 4"}) {
    sales.push_back({tool, "010190", "061595", "123456", "12345", "100000"});
  }
  sales.push_back({"Desk", "010195", "061595", "300", "0", "500"});
  Sales(sales);
  Prefill();
  A(218) = Dollars(500);
  // This total agrees with the sales on the statement: 1000 for Truck A, 1500 for the shed, 1500
  // for the lathe and 4 x 35801 for the tools make 147204. The shed's gain is therefore included
  // although it is not one of the seven.
  A(219) = Dollars(147204);
  Run(P00PREP3::Main, "4797A", 1);

  EXPECT_EQ(L(4), "See Stmt   ");
  EXPECT_EQ(L(10), "500");
  EXPECT_EQ(L(11), "147204");
  // On overflow all six rows are rewritten: only the reference and the two totals are filled, and
  // nothing of the old text may remain.
  for (int k = 5; k <= 51; ++k) {
    if (k != 10 && k != 11) {
      EXPECT_EQ(L(k), "") << "FormLines(" << k << ")";
    }
  }
  // The Parts overflow separately, so Part II still lists its single sale in full.
  ExpectLines(62, {"Desk         ", "01/01/95", "06/15/95", "300    ", "0      ", "500    ", "200", ""});
  EXPECT_EQ(L(70), "pre");
  EXPECT_TRUE(test::SameLines(test::GoldenLines("statements/FORM4797.PRN"), test::PrintedLines("STMT.PRN")));
  EXPECT_EQ(M().cb.CurrentChannel, 1);
}

// A statement that does not fit under what the channel holds starts on the next page, its heading first.
TEST_F(Form4797Page, StatementStartsANewPageWhenItsHeadingWouldNotFit) {
  // Channel 1 is filled by hand first. The page header and 44 lines bring the count to 50, which
  // leaves too little room for the statement's heading.
  M().cb.CurrentChannel = 1;
  SUPPINFO::NewPage(M());
  PRTMISC0::ScheduleHeader(M());
  for (int i = 1; i <= 44; ++i) SUPPINFO::PrintLine(M(), "Earlier statement line " + std::to_string(i));
  SUPPINFO::CloseChannel(M());
  // The page break checked below depends on this starting count, so a change in the header's
  // length stops the test here.
  ASSERT_EQ(SUPPINFO::LineCount(M()), 50);
  Sales(std::vector<SaleLine>(7, SaleLine{"Truck", "010190", "061595", "5000", "0", "4000"}));
  A(219) = Dollars(7000);
  Run(P00PREP3::Main, "4797A", 1);

  const std::vector<std::string> lines = test::PrintedLines("STMT.PRN");
  std::size_t heading = 0;
  while (heading < lines.size() && lines[heading] != test::Padded("Form 4797")) ++heading;
  // These two asserts have to come before the indexing below. The position is unsigned, so
  // subtracting 8 from a small value would wrap, and an unfound heading would index past the end.
  ASSERT_LT(heading, lines.size()) << "no statement heading";
  ASSERT_GE(heading, 60u);
  EXPECT_NE(lines[heading - 4].find("Page:  2"), std::string::npos) << lines[heading - 4];
  EXPECT_EQ(lines[heading - 7], "\f") << "the form feed of page 2";
  EXPECT_NE(lines[heading - 8].find("Continued on Page 2"), std::string::npos) << lines[heading - 8];
  // The rest of page 1 is filled with padded blank lines, so that the continuation note lands at
  // the foot of the page.
  for (std::size_t k = 51; k < heading - 8; ++k) EXPECT_EQ(lines[k], test::Padded("")) << "line " << k + 1;
  EXPECT_EQ(lines.size(), heading + 7 + 7 + 4) << "heading, seven sales, totals and an empty line";
}

// A sale that the page would not show still makes the Part overflow; a traded one never does. The Part II
// summary stands in row 2 under the Form 6252 row, its gain less the Form 6252 amount.
TEST_F(Form4797Page, OverflowTriggers) {
  struct Case {
    const char* seventh;  // the sale after six shown ones: "none", "part3", "traded", "short"
    bool overflow;
  };
  const Case kCases[] = {{"none", false}, {"part3", true}, {"traded", false}};
  for (const Case& c : kCases) {
    Begin("P");
    std::vector<SaleLine> sales(6, SaleLine{"Truck", "010190", "061595", "5000", "0", "4000"});
    if (std::string(c.seventh) == "part3")
      sales.push_back({"Press", "010190", "061595", "9000", "0", "8000", "50"});
    // The word is recognised here with a leading space and in small letters; the first test uses
    // capitals.
    if (std::string(c.seventh) == "traded")
      sales.push_back({"Car", "010190", "061595", " traded", "0", "800"});
    Sales(sales);
    Prefill();
    A(219) = Dollars(6000);
    Run(P00PREP3::Main, "4797A", 1);
    EXPECT_EQ(L(4), c.overflow ? "See Stmt   " : "Truck        ") << c.seventh;
    // Element 44 = 4 + 5 x 8 starts the sixth and last row of Part I. Six sales fill the Part
    // exactly, and a seventh that counts replaces them all with the summary.
    EXPECT_EQ(L(44), c.overflow ? "" : "Truck        ") << c.seventh;
    EXPECT_EQ(std::filesystem::exists("STMT.PRN"), c.overflow) << c.seventh;
  }

  Begin("S");
  // Six sales would fit Part II by themselves, but the Form 6252 row takes one of its six rows, so
  // they overflow.
  Sales(std::vector<SaleLine>(6, SaleLine{"Desk", "010195", "061595", "300", "0", "100"}));
  Prefill();
  A(477 + 12) = Dollars(40);
  A(477 + 13) = Dollars(1950);
  A(559) = Dollars(750);
  Run(S00PREP3::Main, "4797A", 1);
  ExpectLines(62, {"From Form 6252", "", "", "", "", "", "", "750"});
  // The amounts come from the slots and are not added up from the sales: no desk has a loss, yet
  // the 40 from B+12 is shown. The gain is 1950 - 750 = 1200, which equals six desks at 300 - 100.
  ExpectLines(70, {"See Stmt   ", "", "", "", "", "", "40", "1200"});
  for (int k = 78; k <= 109; ++k) EXPECT_EQ(L(k), "") << "FormLines(" << k << ")";
}

// The sheet holds four properties side by side, and element numbers run across the columns before
// going down. Col(1, 0) is 16 and Col(3, 20) is 98, just before the totals that start at 99.
class RecaptureSheet : public Form4797Page {
 protected:
  // Column j's line i.
  std::string& Col(int j, int i) { return L(15 + j + 4 * i); }
  // Lines that are not listed must read "0", so an amount in a wrong line of the column fails as
  // well.
  void ExpectColumn(int j, const std::vector<std::pair<int, std::string>>& amounts) {
    for (int i = 0; i <= 20; ++i) {
      std::string expected = "0";
      for (const auto& [line, text] : amounts) {
        if (line == i) expected = text;
      }
      EXPECT_EQ(Col(j, i), expected) << "column " << j << " line R+" << i;
    }
  }
};

// Five of the seven sales qualify, since the short-held one and the one without a gain are passed
// over. The fifth, P55, therefore needs a second sheet.
TEST_F(RecaptureSheet, FourPropertiesToASheet) {
  Sales({
      {"P45", "010190", "061595", "10000", "3000", "9000", "45"},
      {"S45", "010195", "061595", "2000", "0", "1000", "45"},  // held short
      {"P50", "010190", "061595", "50000", "10000", "45000", "50", "", "4000", "50.5", "3000"},
      {"Loss45", "010190", "061595", "1000", "0", "2000", "45"},  // no gain
      {"P52", "010190", "061595", "20000", "0", "12000", "52", "", "5000", "150"},
      {"P54", "010190", "061595", "7000", "0", "5000", "54", "I", "3000"},  // an installment sale counts
      {"P55", "010190", "061595", "6000", "0", "5500", "55", "", "100"},
  });
  for (int slot = 275; slot <= 279; ++slot) A(slot) = Dollars(1);
  // The totals cover both sheets: the gains 4000 + 15000 + 8000 + 2000 + 500 make 29500, and the
  // recaptured amounts 3000 + 5000 + 5000 + 2000 + 100 make 15100.
  A(269) = Dollars(29500);
  A(270) = Dollars(15100);
  A(271) = Dollars(100);
  A(272) = Dollars(200);
  A(273) = Dollars(50);
  Set("D307", "1200");
  Set("D310", "75");
  Prefill();
  EXPECT_EQ(Run(P00PREP3::Main, "4797B", 1, 1), "NATFORMS.exe");

  ExpectLines(3, {"P45          ", "01/01/90", "06/15/95", "P50          ", "01/01/90", "06/15/95",
                  "P52          ", "01/01/90", "06/15/95", "P54          ", "01/01/90", "06/15/95"});
  // R+3 is cost less depreciation, 9000 - 3000 = 6000, and R+4 is the price less that, 4000. R+6
  // is the smaller of R+4 and R+5.
  ExpectColumn(0,
               {{0, "10000"}, {1, "9000"}, {2, "3000"}, {3, "6000"}, {4, "4000"}, {5, "3000"}, {6, "3000"}});
  ExpectColumn(1, {{0, "50000"},
                   {1, "45000"},
                   {2, "10000"},
                   {3, "35000"},
                   {4, "15000"},
                   {7, "4000"},
                   {8, "2000"},
                   {9, "11000"},
                   {10, "3000"},
                   {11, "3000"},
                   {13, "5000"}});
  // A percentage above 100 counts as 100, so 150 percent of 5000 stays 5000 in R+15.
  ExpectColumn(
      2, {{0, "20000"}, {1, "12000"}, {3, "12000"}, {4, "8000"}, {14, "5000"}, {15, "5000"}, {16, "5000"}});
  // The gain caps the recapture: 3000 was entered, but R+18 shows only the gain of 2000.
  ExpectColumn(3, {{0, "7000"}, {1, "5000"}, {3, "5000"}, {4, "2000"}, {17, "3000"}, {18, "2000"}});
  // The third total is A(271) + A(272) = 300. Entered fields appear at their stored width of 15,
  // blank ones included, while computed amounts are not padded.
  ExpectLines(99, {"29500", "15100", "300", "1200           ", "               ", "               ",
                   "75             ", "50", "0"});
  EXPECT_EQ(A(248 + 17), Dollars(3000)) << "the last property placed stays in the block";

  Prefill();
  // The same return goes on without Begin. Copy 2 has to skip the four properties already shown
  // and put P55 in the first column.
  Run(P00PREP3::Main, "4797B", 1, 2);
  ExpectLines(3, {"P55          ", "01/01/90", "06/15/95", "pre"});
  ExpectColumn(0, {{0, "6000"}, {1, "5500"}, {3, "5500"}, {4, "500"}, {19, "100"}, {20, "100"}});
  // Unused columns are not written, and the totals belong to the first sheet only.
  for (int k : {16, 17, 18, 96, 98, 99, 107}) EXPECT_EQ(L(k), "pre") << "FormLines(" << k << ")";
}

// The gain is 15000 - 10000 = 5000 in every case. The percentage is rounded to a whole number with
// halves going to the even one: 50.5 gives 50 and R+8 = 1000, 51.5 gives 52 and R+8 = 1040. R+9 is
// the gain left after R+7, R+11 the smaller of R+9 and R+10, and R+13 adds R+8, R+11 and R+12.
// With inputs 2 to 5 blank, R+9 stays 0 too. Input 5 reaches R+12 only for the corporation.
TEST_F(RecaptureSheet, Section1250Lines) {
  struct Case {
    const char* type;
    const char* input1;
    const char* percentage;
    const char* input3;
    const char* input5;
    // R+7 to R+13
    const char* lines[7];
  };
  const Case kCases[] = {
      {"P", "2000", "50.5", "1000", "", {"2000", "1000", "3000", "1000", "1000", "0", "2000"}},
      {"P", "2000", "51.5", "1000", "", {"2000", "1040", "3000", "1000", "1000", "0", "2040"}},
      {"P", "2000", "150", "1000", "", {"2000", "2000", "3000", "1000", "1000", "0", "3000"}},
      {"P", "2000", "", "", "", {"2000", "0", "0", "0", "0", "0", "0"}},               // inputs 2 to 5 blank
      {"P", "5000", "100", "1000", "", {"5000", "5000", "0", "0", "0", "0", "5000"}},  // R+7 equal to the
                                                                                       // gain
      {"P", "2000", "50.5", "1000", "700", {"2000", "1000", "3000", "1000", "1000", "0", "2000"}},
      {"C", "2000", "50.5", "1000", "700", {"2000", "1000", "3000", "1000", "1000", "700", "2700"}},
  };
  for (const Case& c : kCases) {
    const bool corp = std::string(c.type) == "C";
    Begin(c.type);
    Sales({{"Bldg", "010180", "061595", "15000", "0", "10000", "50", "", c.input1, c.percentage, c.input3, "",
            c.input5}});
    A(corp ? 648 + 28 : 248 + 28) = Dollars(1);
    Prefill();
    Run(corp ? C00PREP3::Main : P00PREP3::Main, "4797B", 1, 1);
    for (int i = 7; i <= 13; ++i) {
      EXPECT_EQ(Col(0, i), c.lines[i - 7])
          << c.type << " input1 " << c.input1 << " percentage \"" << c.percentage << "\" input3 " << c.input3
          << " input5 " << c.input5 << ": R+" << i;
    }
  }
}

}  // namespace
}  // namespace taxsuite
