/*
 * Checks the main return pages of the partnership (1065) and the S corporation (20S): dates, name
 * and address, check boxes, form references and identification numbers. Each test selects a page,
 * fills numbered flags, entry texts and amounts on the shared machine, runs one stage and compares
 * the form lines. Tests that loop over a table reset the machine for each row, since lines and
 * fields would otherwise carry over. Lines filled beforehand with a marker text distinguish "left
 * alone" from "emptied".
 */
#include <map>
#include <string>
#include <vector>

#include "Stage1Fixture.h"
#include "prep_stage1/P00PREP1.h"
#include "prep_stage1/S00PREP1.h"

namespace taxsuite {
namespace {

using test::Field;

class ReturnPagesTest : public test::Stage1Test {
 protected:
  void Flag(int n, const char* c) { m.cb.ReturnFlags(n) = c; }
  void Address() {
    m.cb.EntryText73(3) = "12 MAIN ST";
    m.cb.EntryText25(1) = "SPRINGFIELD";
    m.cb.EntryText5(1) = "IL";
    m.cb.EntryText15(1) = "627041234";
  }
};

TEST_F(ReturnPagesTest, PartnershipPage1FiscalYearAddressChecksAndForm4684) {
  Page("1065", 1);
  m.cb.EntryText7(1) = "070195";
  m.cb.EntryText7(2) = "063096";
  Address();
  m.cb.EntryText73(2) = "C/O J SMITH";
  Flag(3, "Y");
  Flag(4, "N");
  Flag(5, "y");
  Flag(6, "Y");
  Flag(1, "O");
  m.cb.EntryText25(2) = "MIXED";
  Amount(190, "500");
  Amount(5, "100");
  EXPECT_EQ(Run(P00PREP1::Main), "NATFORMS.exe");
  EXPECT_TRUE(LinesAre({{1, "7/1"},
                        {2, "6/30"},
                        {3, "96"},
                        {7, Field("C/O J SMITH", 73)},
                        {9, Field("12 MAIN ST", 73)},
                        {11, "SPRINGFIELD, IL  62704-1234"},
                        {14, "X"},
                        {17, "X"},
                        {20, "X"},
                        {21, Field("MIXED", 25)},
                        {30, "Form 4684"}}));
}

TEST_F(ReturnPagesTest, CalendarYearAndOneNameLineLeaveTheirLines) {
  Page("1065", 1);
  m.cb.EntryText7(1) = " 010195";
  m.cb.EntryText7(2) = "123195";
  Address();
  for (int k : {1, 2, 3, 11}) m.cb.FormLines(k) = "as found";
  Flag(1, "c");  // no method for a lower-case answer
  Run(P00PREP1::Main);
  EXPECT_TRUE(LinesAre({{1, "as found"},
                        {2, "as found"},
                        {3, "as found"},
                        {7, Field("12 MAIN ST", 73)},
                        {9, "SPRINGFIELD, IL  62704-1234"},
                        {11, "as found"}}));
}

// The form reference of page 1: a casualty amount (slot 212) and slot 5 are set in every case; the other
// amounts say whether there are other sales.
TEST_F(ReturnPagesTest, PartnershipForm4684ReferenceWeighsTheOtherSaleAmounts) {
  struct Case {
    std::vector<std::pair<int, const char*>> amounts;
    const char* text306;
    bool reference;
  };
  // The groups are weighed differently. Slot 239 blocks the reference when it rounds to anything
  // but 0, even -1, while the sum over slots such as 275 and 279 blocks it only above 0, so -3 + 2
  // = -1 lets it through. Rounding after each addition matters too: .5 gives 0, and 0 + .5 gives 0
  // again, whereas rounding once at the end would give 1 and block it.
  const Case kCases[] = {
      {{}, "", true},
      {{{5, "0"}}, "", false},                 // the slot that must not be 0
      {{{212, "0"}, {187, "9"}}, "", false},   // 187 lies outside the casualty range
      {{{218, ".4"}}, "", true},               // rounds to 0
      {{{288, ".6"}}, "", false},              // rounds to 1
      {{{239, "-.6"}}, "", false},             // rounds to -1
      {{{234, ".01"}}, "", false},             // the single slot is not rounded
      {{}, "X", false},                        // the text field
      {{{275, ".5"}, {276, ".5"}}, "", true},  // each addition rounds to even: 0, then 0
      {{{275, "1.5"}}, "", false},             // 2
      {{{275, "-3"}, {279, "2"}}, "", true},   // the sum -1 is not above 0
      {{{274, "1"}}, "", false},               // group 3
  };
  for (const Case& c : kCases) {
    Fresh();
    Page("1065", 1);
    Amount(212, "1");
    Amount(5, "1");
    // Applied after the two defaults, so a row can override them, as the rows with slot 5 or slot
    // 212 at "0" do.
    const std::string amounts = Amounts(c.amounts);
    m.cb.EntryText15(306) = c.text306;
    m.cb.FormLines(30) = "as found";
    Run(P00PREP1::Main);
    EXPECT_EQ(m.cb.FormLines(30), c.reference ? "Form 4684" : "as found")
        << "amounts" << amounts << " text306 \"" << c.text306 << "\"";
  }
}

TEST_F(ReturnPagesTest, SCorporationPage1ChecksLabelsAndReference) {
  Page("20S", 1);
  m.cb.EntryText7(1) = "010195";
  m.cb.EntryText7(2) = "123195";
  Address();
  m.cb.EntryText73(2) = "DBA ACME";
  Flag(2, "Y");
  Flag(3, "Y");
  Flag(4, "X");
  Flag(5, "Y");
  Flag(1, "Y");
  m.cb.EntryText15(402) = "42";
  Amount(476, "7");
  Amount(4, "1");
  EXPECT_EQ(Run(S00PREP1::Main), "NATFORMS.Exe");
  EXPECT_TRUE(LinesAre({{7, Field("DBA ACME", 73)},
                        {8, Field("12 MAIN ST", 73)},
                        {10, "SPRINGFIELD, IL  62704-1234"},
                        {13, "X"},
                        {14, "X"},
                        {16, "X"},
                        {17, "X"},
                        {24, "Form 4684"},
                        {53, "T"},
                        {54, "42"}}));
}

TEST_F(ReturnPagesTest, SCorporationAdditionalTaxLabelTakesTheFirstCase) {
  struct Case {
    const char* f27;
    const char* flag93;
    const char* slot432;
    const char* f442;
    const char* f443;
    const char* line47;
    const char* line48;
  };
  // The rows step down through the cases. The first two share a label, but field 27 supplies the
  // amount when filled and slot 432 otherwise. A 0 in slot 432 or an "N" in flag 93 passes on to
  // field 442, and a blank there to field 443. Amounts are written as numbers, so "1500.50" loses
  // its last zero. If no case applies, both lines stay untouched.
  const Case kCases[] = {
      {"1500.50", "Y", "250", "300", "75", "F4255", "1500.5"},
      {"", "Y", "250", "300", "75", "F4255", "250"},
      {"", "Y", "0", "300", "75", "LIFO", "300"},
      {"", "N", "250", "", "-75", "F8697", "-75"},
      {" 9", "Y", "0", "", "", "as found", "as found"},  // a leading blank is a blank field
  };
  for (const Case& c : kCases) {
    Fresh();
    Page("20S", 1);
    m.cb.EntryText15(27) = c.f27;
    Flag(93, c.flag93);
    Amount(432, c.slot432);
    m.cb.EntryText15(442) = c.f442;
    m.cb.EntryText15(443) = c.f443;
    m.cb.FormLines(47) = "as found";
    m.cb.FormLines(48) = "as found";
    Run(S00PREP1::Main);
    EXPECT_EQ(m.cb.FormLines(47), c.line47)
        << "27 \"" << c.f27 << "\" 93 " << c.flag93 << " 432 " << c.slot432;
    EXPECT_EQ(m.cb.FormLines(48), c.line48)
        << "27 \"" << c.f27 << "\" 93 " << c.flag93 << " 432 " << c.slot432;
  }
}

TEST_F(ReturnPagesTest, SCorporationLine56) {
  struct Case {
    const char* slot21;
    const char* flag67;
    const char* line56;
  };
  // "S" is stronger than an amount: with 10 in slot 21 the line becomes a single blank, not an "X"
  // and not empty. "F" gives the "X" even without an amount, but a small "f" is ignored.
  const Case kCases[] = {
      {"10", " ", "X"}, {"0", "F", "X"}, {"10", "S", " "}, {"0", " ", "as found"}, {"0", "f", "as found"},
  };
  for (const Case& c : kCases) {
    Fresh();
    Page("20S", 1);
    Amount(21, c.slot21);
    Flag(67, c.flag67);
    m.cb.FormLines(56) = "as found";
    Run(S00PREP1::Main);
    EXPECT_EQ(m.cb.FormLines(56), c.line56) << "slot 21 " << c.slot21 << " flag 67 \"" << c.flag67 << "\"";
  }
}

TEST_F(ReturnPagesTest, PartnershipPage2Answers) {
  Page("1065", 2);
  m.cb.EntryText15(2) = "123456789";
  const std::pair<int, const char*> kFlags[] = {{13, "L"}, {95, "Y"}, {14, "N"}, {15, "N"}, {16, "y"},
                                                {17, "2"}, {18, "Y"}, {19, " "}, {20, "N"}, {21, "Y"},
                                                {22, "1"}, {23, "Y"}, {24, " "}, {26, "Y"}, {27, "x"}};
  for (const auto& [n, c] : kFlags) Flag(n, c);
  // No expected line shows this text, since the answer "L" marks its box without printing one.
  m.cb.EntryText25(3) = "ABC";
  m.cb.EntryText15(29) = "987654321";
  Run(P00PREP1::Main);
  EXPECT_TRUE(LinesAre({{2, "12-3456789"},
                        {12, "X"},
                        {15, "X"},
                        {18, "X"},
                        {22, "X"},
                        {24, "X"},
                        {27, "X"},
                        {29, "X"},
                        {30, "X"},
                        {33, "X"},  // "1" is no "Y" here
                        {34, "X"},
                        {37, "X"},
                        {39, "X"},
                        {41, "X"},
                        {44, "X"},
                        {46, "987-65-4321"}}));
}

TEST_F(ReturnPagesTest, OtherAnswerCarriesItsTextAndOddNumbersStayAsTheyStand) {
  struct Case {
    const char* number;
    std::string line46;
  };
  // Grouping needs nine digits. Eight digits fail by length, and " 23456789" has nine characters
  // but starts with a blank, so both are printed ungrouped in a field of 15.
  const Case kCases[] = {
      {"12345678", Field("12345678", 15)},
      {" 23456789", Field(" 23456789", 15)},
      {"", Field("", 15)},
  };
  for (const Case& c : kCases) {
    Fresh();
    Page("1065", 2);
    Flag(13, "O");
    m.cb.EntryText25(4) = "TRUST";
    m.cb.EntryText15(29) = c.number;
    Run(P00PREP1::Main);
    EXPECT_EQ(m.cb.FormLines(46), c.line46) << "number \"" << c.number << "\"";
    EXPECT_EQ(m.cb.FormLines(13), "X");
    EXPECT_EQ(m.cb.FormLines(14), Field("TRUST", 25));
    EXPECT_EQ(m.cb.FormLines(2), "");  // a blank number stays blank
    EXPECT_EQ(m.cb.FormLines(40), "X");
  }
}

TEST_F(ReturnPagesTest, SCorporationPage2Answers) {
  Page("20S", 2);
  const std::pair<int, const char*> kFlags[] = {{12, "C"}, {19, "Y"}, {13, "Y"}, {14, "Y"},
                                                {15, "N"}, {16, "O"}, {17, "N"}, {18, "Y"},
                                                {20, " "}, {21, "Y"}, {22, "N"}, {23, "Y"}};
  for (const auto& [n, c] : kFlags) Flag(n, c);
  m.cb.EntryText15(43) = "HOLDING";
  m.cb.EntryText15(2) = "123456789";  // no EIN line on this form
  m.cb.EntryText15(42) = "123456789";
  m.cb.EntryText25(2) = "unused";  // the C answer takes no text
  Run(S00PREP1::Main);
  EXPECT_TRUE(LinesAre({{11, "X"},
                        {15, "X"},
                        {16, "X"},
                        {18, "X"},
                        {21, "X"},
                        {24, "X"},
                        {25, Field("HOLDING", 15)},
                        {29, "X"},
                        {30, "X"},
                        {33, "X"},
                        {36, "X"},
                        {37, "X"},
                        {40, "X"},
                        {42, "123-45-6789"}}));
}

TEST_F(ReturnPagesTest, Page3AndPagesWithoutBlocks) {
  struct Case {
    const char* code;
    int16_t page;
    int flag;
    const char* answer;
    std::map<int, std::string> lines;
  };
  const Case kCases[] = {
      {"1065", 3, 42, "P", {{45, "X"}}}, {"1065", 3, 42, "A", {{46, "X"}}}, {"1065", 3, 42, "B", {}},
      {"20S", 3, 37, "P", {{42, "X"}}},  {"20S", 3, 37, "A", {{43, "X"}}},  {"20S", 5, 37, "A", {}},
      {"1065", 5, 42, "A", {}},
  };
  for (const Case& c : kCases) {
    Fresh();
    Page(c.code, c.page);
    Flag(c.flag, c.answer);
    // The form code chooses the program, so a new row with a code other than "1065" runs the S
    // corporation stage.
    Run(std::string(c.code) == "1065" ? P00PREP1::Main : S00PREP1::Main);
    EXPECT_TRUE(LinesAre(c.lines)) << c.code << " page " << c.page << " answer " << c.answer;
  }
}

}  // namespace
}  // namespace taxsuite
