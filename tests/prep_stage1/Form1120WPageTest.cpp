#include <filesystem>
#include <string>
#include <vector>

#include "Stage1Fixture.h"
#include "prep_stage1/C00PREP1.h"
#include "shared/TextHelpers.h"

namespace taxsuite {
namespace {

class Form1120WPageTest : public test::Stage1Test {
 protected:
  void SetUp() override {
    Stage1Test::SetUp();
    Begin();
  }
  void Begin() {
    Fresh();
    Page("20W", 1);
    m.cb.EntryText7(1) = "010195";
    m.cb.EntryText7(2) = "123195";
    for (int k = 1; k <= 34; ++k) m.cb.FormLines(k) = "as found";
  }
};

TEST_F(Form1120WPageTest, FiscalYearOfTheComingYearOnlyForAFullYear) {
  struct Case {
    const char* begin;
    const char* end;
    const char* year;
    const char* lines[3];  // FormLines 3 to 5
  };
  const Case kCases[] = {
      {"070195", "063096", "95", {"7/1", "6/30", "97"}},                 // 365 days; the year after 96
      {"010195", "123195", "95", {"as found", "as found", "as found"}},  // a calendar year
      {"010195", "122795", "95", {"1/1", "12/27", "96"}},                // 360 days
      {"010195", "122695", "95", {"as found", "as found", "as found"}},  // 359 days: a short year
      {"070195", "122595", "95", {"as found", "as found", "as found"}},  // 177 days
      {" 070195 ", "063096 ", "95", {"7/1", "6/30", "97"}},  // the days are counted on trimmed texts
      {"010196", "123196", "95", {"1/1", "12/31", "97"}},    // not the tax year's calendar year
  };
  for (const Case& c : kCases) {
    Begin();
    m.cb.TaxYearDigits = c.year;
    m.cb.EntryText7(1) = c.begin;
    m.cb.EntryText7(2) = c.end;
    EXPECT_EQ(Run(C00PREP1::Main), "NATFORMS.exe");
    const std::string what = std::string("\"") + c.begin + "\" to \"" + c.end + "\", tax year " + c.year;
    for (int k = 3; k <= 5; ++k) EXPECT_EQ(m.cb.FormLines(k), c.lines[k - 3]) << what << ", line " << k;
    // The return's own fiscal-year lines are not the worksheet's.
    for (int k : {1, 2, 6}) EXPECT_EQ(m.cb.FormLines(k), "as found") << what << ", line " << k;
  }
}

// Day numbers: 15 April 1995 is 2,449,836 (1 January is 2,449,732); 15 April 1996 is 2,450,202.
TEST_F(Form1120WPageTest, ComputationLinesAndInstallmentDates) {
  struct Case {
    const char* flag41;
    const char* slots[4];  // 147 to 150
    bool emptied;          // FormLines 6 to 28
    const char* dates[4];  // FormLines 29 to 32
  };
  // An installment slot has three outcomes. Exactly 0 empties the line, a value that only rounds
  // to 0 (".4", "0.5", "-.3") leaves it as found, and other values print as a date. A half goes to
  // the even day, so 2449836.5 is still 4/15/95. Flags "4" and "5" empty the computation lines,
  // "3" and a blank do not.
  const Case kCases[] = {
      {"4", {"2449836", "0", ".4", "2450202"}, true, {"4/15/95", "", "as found", "4/15/96"}},
      {"5", {"0", "2449836.5", "0.5", "-.3"}, true, {"", "4/15/95", "as found", "as found"}},
      {"3", {"2450202", "2449836", "0", "0"}, false, {"4/15/96", "4/15/95", "", ""}},
      {" ", {"0", "0", "0", "0"}, false, {"", "", "", ""}},
  };
  for (const Case& c : kCases) {
    Begin();
    m.cb.ReturnFlags(41) = c.flag41;
    for (int k = 0; k < 4; ++k) Amount(147 + k, c.slots[k]);
    Run(C00PREP1::Main);
    const std::string what = std::string("flag 41 \"") + c.flag41 + "\", slots " + c.slots[0] + " " +
                             c.slots[1] + " " + c.slots[2] + " " + c.slots[3];
    for (int k = 6; k <= 28; ++k)
      EXPECT_EQ(m.cb.FormLines(k), c.emptied ? "" : "as found") << what << ", line " << k;
    for (int k = 29; k <= 32; ++k) EXPECT_EQ(m.cb.FormLines(k), c.dates[k - 29]) << what << ", line " << k;
    // These are the neighbours of the emptied range and of the date lines; a range one line too
    // long would show here.
    for (int k : {5, 33}) EXPECT_EQ(m.cb.FormLines(k), "as found") << what << ", line " << k;
  }
}

// The keyed statements print in the order C16, C16A on every run, whatever the flags and dates say; the
// entry of C16A lies first in the list.
TEST_F(Form1120WPageTest, WorksheetStatementsPrintOnEveryRun) {
  const char* kKeys[] = {"C16A", "C16"};
  std::vector<test::ListItem> items;
  for (int k = 0; k < 2; ++k) {
    m.cb.ListKeyTable(k + 1).SetKey(kKeys[k]);
    m.cb.ListKeyTable(k + 1).SetFirstField(30 + 10 * k);
    m.cb.ListKeyTable(k + 1).SetLastField(39 + 10 * k);
    items.push_back(
        {150, std::string("Entry of ") + kKeys[k], "25", "", kKeys[k], std::to_string(31 + 10 * k), ""});
  }
  test::WriteListFiles("SAMPLE.OVF", "SAMPLE.LST", items);
  for (const char* flag : {"4", " "}) {
    // Without the removal, the headings read below could come from the run before.
    std::filesystem::remove("STMT.PRN");
    m.cb.ReturnFlags(41) = flag;
    Run(C00PREP1::Main);
    std::vector<std::string> headings;
    const std::vector<std::string> lines = test::PrintedLines("STMT.PRN");
    // Testing i + 1 against the size keeps lines[i + 1] in range and also holds for an empty file,
    // where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (Text::Trim(lines[i]) == "Itemized List") headings.push_back(Text::Trim(lines[i + 1]));
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"C16 Line 2", "C16A Line 2"}))
        << "flag 41 \"" << flag << "\"";
    EXPECT_EQ(m.cb.CurrentChannel, 1) << "flag 41 \"" << flag << "\"";
  }
  // Page 2 of the worksheet prepares nothing.
  std::filesystem::remove("STMT.PRN");
  Begin();
  Page("20W", 2);
  Amount(147, "0");
  m.cb.ReturnFlags(41) = "4";
  Run(C00PREP1::Main);
  EXPECT_FALSE(std::filesystem::exists("STMT.PRN"));
  for (int k = 1; k <= 34; ++k) EXPECT_EQ(m.cb.FormLines(k), "as found") << "page 2, line " << k;
}

}  // namespace
}  // namespace taxsuite
