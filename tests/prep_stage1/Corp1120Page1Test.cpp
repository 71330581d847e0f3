/*
 * Runs C00PREP1::Main on page 1 of form "1120" and checks the tax-year dates, the address line,
 * the check boxes, the casualty reference and the backup withholding label. SetUp selects the page
 * for the single-case test; the table tests call Fresh for each case and must select it again
 * before they fill fields. Lines preset to "as found" reveal what the program leaves alone.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Stage1Fixture.h"
#include "prep_stage1/C00PREP1.h"

namespace taxsuite {
namespace {

class Corp1120Page1Test : public test::Stage1Test {
 protected:
  void SetUp() override {
    Stage1Test::SetUp();
    Page("1120", 1);
  }
  void Flag(int n, const char* c) { m.cb.ReturnFlags(n) = c; }
};

TEST_F(Corp1120Page1Test, DatesAddressChecksLine66ReferenceAndBackupWithholding) {
  m.cb.EntryText7(1) = "070195";
  m.cb.EntryText7(2) = "063096";
  m.cb.EntryText25(1) = "SPRINGFIELD";
  m.cb.EntryText5(1) = "IL";
  m.cb.EntryText15(1) = "627041234";
  const std::pair<int, const char*> kFlags[] = {{1, "Y"}, {2, "N"}, {3, "Y"}, {4, "1"}, {5, "Y"}, {6, "Y"}};
  for (const auto& [n, c] : kFlags) Flag(n, c);
  Amount(27, "5");
  Flag(45, "S");
  Amount(596, "100");
  m.cb.EntryText15(243) = "500";
  EXPECT_EQ(Run(C00PREP1::Main), "NATFORMS.exe");
  EXPECT_TRUE(LinesAre({{1, "7/1"},
                        {2, "6/30"},
                        {3, "96"},
                        {4, "X"},
                        {11, "SPRINGFIELD, IL  62704-1234"},
                        {12, "X"},
                        {15, "X"},
                        {16, "X"},
                        {28, "Form 4684"},
                        {59, "Backup"},
                        {61, "Withholding"},
                        {66, " "}}));
}

TEST_F(Corp1120Page1Test, CalendarYearOnlyWithTheTaxYearsDigits) {
  struct Case {
    const char* begin;
    const char* end;
    const char* year;
    const char* lines[3];
  };
  const Case kCases[] = {
      {"010195", "123195", "95", {"as found", "as found", "as found"}},
      {" 010195 ", "123195", "95", {"as found", "as found", "as found"}},
      {"010195", "123195", "96", {"1/1", "12/31", "95"}},
      {"10195", "123195", "95", {"1/1", "12/31", "95"}},  // not written as 0101: a fiscal year
  };
  for (const Case& c : kCases) {
    Fresh();
    Page("1120", 1);
    m.cb.TaxYearDigits = c.year;
    m.cb.EntryText7(1) = c.begin;
    m.cb.EntryText7(2) = c.end;
    for (int k = 1; k <= 3; ++k) m.cb.FormLines(k) = "as found";
    Run(C00PREP1::Main);
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(m.cb.FormLines(k), c.lines[k - 1])
          << "\"" << c.begin << "\" to \"" << c.end << "\", tax year " << c.year << ", line " << k;
  }
}

// A casualty amount in slot 610 in every case; the other slots decide.
TEST_F(Corp1120Page1Test, CasualtyFormTestOfForm1120) {
  struct Case {
    std::vector<std::pair<int, const char*>> amounts;
    const char* text355;
    bool reference;
  };
  // Slot 620 is tested twice. Its .4 rounds to 0 and passes with the other amounts, but as it is
  // not exactly 0 the reference also needs a slot 6 that rounds to something: .6 does, .4 does
  // not. A 620 of .6 rounds to 1 and stops the reference whatever slot 6 holds. The two halves in
  // 675 and 679 show rounding at each step, since their plain sum of 1 would stop it.
  const Case kCases[] = {
      {{}, "", true},
      {{{620, ".4"}}, "", false},             // rounds to 0 for the other amounts, yet not exactly 0
      {{{620, ".4"}, {6, ".6"}}, "", true},   // slot 6 rounds to 1
      {{{620, ".4"}, {6, ".4"}}, "", false},  // slot 6 rounds to 0
      {{{620, ".6"}, {6, "1"}}, "", false},   // an other amount
      {{{610, "0"}, {599, "5"}}, "", false},  // 599 lies between the casualty ranges
      {{{628, "2"}}, "", false},
      {{{626, "2"}}, "", true},  // not one of the slots
      {{{634, ".01"}}, "", false},
      {{}, "A", false},
      {{{675, ".5"}, {679, ".5"}}, "", true},  // 0, then 0: halves go to even
      {{{675, "1.5"}}, "", false},
      {{{673, ".5"}}, "", true},
      {{{674, "-1"}}, "", false},
  };
  for (const Case& c : kCases) {
    Fresh();
    Page("1120", 1);
    Amount(610, "1");
    const std::string amounts = Amounts(c.amounts);
    m.cb.EntryText15(355) = c.text355;
    m.cb.FormLines(28) = "as found";
    Run(C00PREP1::Main);
    EXPECT_EQ(m.cb.FormLines(28), c.reference ? "Form 4684" : "as found")
        << "amounts" << amounts << " text355 \"" << c.text355 << "\"";
  }
}

TEST_F(Corp1120Page1Test, Line66AndBackupWithholding) {
  struct Case {
    const char* slot27;
    const char* flag45;
    const char* backup;
    const char* line66;
    const char* line59;
  };
  const Case kCases[] = {
      {"5", " ", "", "X", "as found"},
      {"0", "F", "x", "X", "Backup"},
      {"-1", " ", " 500", "as found", "as found"},  // a leading blank is a blank field
      {"5", "s", "", "X", "as found"},
  };
  for (const Case& c : kCases) {
    Fresh();
    Page("1120", 1);
    Amount(27, c.slot27);
    Flag(45, c.flag45);
    m.cb.EntryText15(243) = c.backup;
    m.cb.FormLines(66) = "as found";
    m.cb.FormLines(59) = "as found";
    Run(C00PREP1::Main);
    EXPECT_EQ(m.cb.FormLines(66), c.line66) << "slot 27 " << c.slot27 << " flag 45 \"" << c.flag45 << "\"";
    EXPECT_EQ(m.cb.FormLines(59), c.line59) << "field 243 \"" << c.backup << "\"";
  }
}

}  // namespace
}  // namespace taxsuite
