/*
 * Runs P00PREP1::Main on pages 1 and 2 of form code SCHF and checks the boxes, notes and amounts
 * on the form lines, the statements in STMT.PRN and the skip flag. Inputs go into the flags,
 * entries and amounts of m.cb and into the list files SAMPLE.OVF and SAMPLE.LST. Printed then
 * reduces the printed file to its titles and totals. Page 1 tests run with the key table that Keys
 * loads, so those that call Fresh load it again.
 */
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Stage1Fixture.h"
#include "prep_stage1/P00PREP1.h"

namespace taxsuite {
namespace {

class ScheduleFPageTest : public test::Stage1Test {
 protected:
  void SetUp() override {
    Stage1Test::SetUp();
    Keys();
  }
  void Keys() {
    const struct {
      const char* key;
      int16_t first, last;
    } kKeys[] = {{"PSCHF1", 100, 119}, {"PSCHF1B", 200, 201}, {"PSCHF2", 300, 329}};
    for (int k = 1; k <= 3; ++k) {
      m.cb.ListKeyTable(k).SetKey(kKeys[k - 1].key);
      m.cb.ListKeyTable(k).SetFirstField(kKeys[k - 1].first);
      m.cb.ListKeyTable(k).SetLastField(kKeys[k - 1].last);
    }
  }
  void Flag(int n, const char* c) { m.cb.ReturnFlags(n) = c; }
  void Lines(int first, int last, const char* text) {
    for (int k = first; k <= last; ++k) m.cb.FormLines(k) = text;
  }
  // The statement titles and TOTAL lines printed on channel 1, in order.
  std::vector<std::string> Printed() const {
    // A missing STMT.PRN gives an empty list, the same as a file with no statements. Kept lines
    // lose their trailing blanks so that they equal titles written out plainly; lines built by
    // Total end in the amount and need no trimming.
    std::vector<std::string> got;
    if (!std::filesystem::exists("STMT.PRN")) return got;
    for (const std::string& line : test::PrintedLines("STMT.PRN")) {
      if (line.rfind("PSCHF", 0) == 0 || line.rfind("Form 1065", 0) == 0 || line.rfind("TOTAL", 0) == 0)
        got.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
    return got;
  }
};

// "TOTAL" with the amount ending in column 80.
std::string Total(const std::string& amount) {
  // The 5 letters, the blanks and the amount make 80 columns, so "40." gets 72 blanks. The amount
  // must not exceed 75 characters, or the unsigned difference wraps.
  return "TOTAL" + std::string(75 - amount.size(), ' ') + amount;
}

std::string Shown(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "\n  " + l;
  return s;
}

TEST_F(ScheduleFPageTest, MethodAndParticipationBoxesAndTheAccrualLines) {
  struct Case {
    const char *method, *participation, *line23;
    std::map<int, std::string> expected;  // besides line 49 and lines 10 to 26 as found
    bool accrual;
  };
  const Case kCases[] = {
      {"A", "Y", "Y", {{6, "X"}, {8, "X"}}, true},  // lines 10 to 26 emptied, the mark of line 23 too
      {"C", "N", "Y", {{5, "X"}, {9, "X"}, {23, "X"}}, false},
      {" ", "1", " ", {{5, "X"}, {9, "X"}}, false},  // a blank method is no accrual; "1" is no "Y"
      {"a", "y", "y", {{5, "X"}, {9, "X"}}, false},  // lower case is neither
  };
  for (const Case& c : kCases) {
    Fresh();
    Keys();
    Page("SCHF", 1);
    Flag(71, c.method);
    Flag(72, c.participation);
    Flag(73, c.line23);
    Lines(10, 26, "as found");
    EXPECT_EQ(Run(P00PREP1::Main), "NATFORMS.exe");
    std::map<int, std::string> expected = c.expected;
    expected.emplace(49, "0");
    for (int k = 10; k <= 26 && !c.accrual; ++k) expected.emplace(k, "as found");
    EXPECT_TRUE(LinesAre(expected)) << "method \"" << c.method << "\" participation \"" << c.participation
                                    << "\" flag 73 \"" << c.line23 << "\"";
  }
}

TEST_F(ScheduleFPageTest, PreproductiveExpensesWithTheirSignReversed) {
  struct Case {
    const char* entry;
    const char* expected;  // null: lines 63 and 64 stay empty
  };
  // A zero counts as an entry and comes out as "0" without a minus, while an empty field writes
  // neither line. The -250.50 loses its trailing zero as well as its sign.
  const Case kCases[] = {
      {"1500", "-1500"}, {"-250.50", "250.5"},
      {"0", "0"},        {" 1500", nullptr},  // a leading blank is a blank field
      {"", nullptr},
  };
  for (const Case& c : kCases) {
    Fresh();
    Keys();
    Page("SCHF", 1);
    m.cb.EntryText15(208) = c.entry;
    Run(P00PREP1::Main);
    std::map<int, std::string> expected = {{5, "X"}, {9, "X"}, {49, "0"}};
    if (c.expected != nullptr) {
      expected[63] = "Preprod. Exp. 263A";
      expected[64] = c.expected;
    }
    EXPECT_TRUE(LinesAre(expected)) << "entry \"" << c.entry << "\"";
  }
}

// The keyed statements of the schedule's ranges (position 3 of PSCHF1 and 26 of PSCHF2 lie outside them)
// around the statements of lines 10 and 34, in the order of the page.
TEST_F(ScheduleFPageTest, StatementsPrintInThePageOrderAndBothListLinesAreNoted) {
  Page("SCHF", 1);
  Flag(74, "Y");
  Flag(77, "Y");
  Amount(89, "1250");
  // The items stand in mixed order in the list files, so the order expected below cannot come from
  // the order of storage.
  test::WriteListFiles("SAMPLE.OVF", "SAMPLE.LST",
                       {
                           {150, "Chemicals", "70", "", "PSCHF2", "300", ""},
                           {39, "Bedding", "300", "", "", "", ""},
                           {150, "Fuel credit", "25", "", "PSCHF1", "103", ""},
                           {38, "Patronage dividends", "1000", "", "", "", ""},
                           {150, "Pension", "90", "", "PSCHF2", "327", ""},
                           {150, "Not printed", "9", "", "PSCHF1", "102", ""},
                           {150, "Hedging", "60", "", "PSCHF1B", "200", ""},
                           {39, "Veterinary", "45.50", "", "", "", ""},
                           {150, "Seed refund", "40", "", "PSCHF1", "100", ""},
                           {38, "Rebates", "250", "", "", "", ""},
                           {150, "Not printed", "8", "", "PSCHF2", "325", ""},
                       });
  Run(P00PREP1::Main);
  EXPECT_TRUE(LinesAre({{5, "X"},
                        {9, "X"},
                        {48, "See Attached"},
                        {49, "1250"},
                        {65, "See Attached"},
                        {66, "345.5"}}));  // 300 + 45.50, the list's own total
  const std::vector<std::string> expected = {
      "PSCHF1 Line 1",
      Total("40."),
      "PSCHF1B Line 1",
      Total("60."),
      "PSCHF1 Line 4",
      Total("25."),
      "Form 1065 - Schedule F, Line 10",
      Total("1,250."),
      "PSCHF2 Line 1",
      Total("70."),
      "Form 1065 - Schedule F, Line 34",
      Total("346."),
      "PSCHF2 Line 28",
      Total("90."),
  };
  EXPECT_EQ(Printed(), expected) << Shown(Printed());
  EXPECT_EQ(m.cb.PrintChannelTable(1).OpenFlag(), 0);
}

// Without a "Y" the lists are noted and not printed; without items only line 49 is written.
TEST_F(ScheduleFPageTest, ListFlagsAndEmptyLists) {
  struct Case {
    bool items;
    const char *flag74, *flag77;
    std::map<int, std::string> expected;  // besides lines 5 and 9
  };
  const Case kCases[] = {
      {true, "N", "1", {{48, "See Attached"}, {49, "1250"}, {65, "See Attached"}, {66, "345.5"}}},
      {false, "Y", "Y", {{48, "as found"}, {49, "1250"}, {65, "as found"}, {66, "as found"}}},
  };
  for (const Case& c : kCases) {
    Fresh();
    Keys();
    Page("SCHF", 1);
    Flag(74, c.flag74);
    Flag(77, c.flag77);
    Amount(89, "1250");
    for (int k : {48, 49, 65, 66}) m.cb.FormLines(k) = "as found";
    // List 1 has an item in both cases, so the list files hold a record even when lists 38 and 39
    // are empty. That item must not print either.
    std::vector<test::ListItem> items = {{1, "Other line", "5", "", "", "", ""}};
    if (c.items) {
      items.push_back({38, "Patronage dividends", "1000", "", "", "", ""});
      items.push_back({39, "Bedding", "300", "", "", "", ""});
      items.push_back({39, "Veterinary", "45.50", "", "", "", ""});
    }
    test::WriteListFiles("SAMPLE.OVF", "SAMPLE.LST", items);
    Run(P00PREP1::Main);
    std::map<int, std::string> expected = c.expected;
    expected.emplace(5, "X");
    expected.emplace(9, "X");
    EXPECT_TRUE(LinesAre(expected)) << "items " << c.items << " flags " << c.flag74 << c.flag77;
    EXPECT_TRUE(Printed().empty()) << Shown(Printed());
  }
}

TEST_F(ScheduleFPageTest, Page2IsLeftOutOnlyForTheCashMethod) {
  struct Case {
    const char* method;
    int16_t skip;
  };
  // A blank method keeps page 2, although on page 1 it marks box 5 just as "C" does. The flag is
  // -1 when set, so a comparison with 1 would fail.
  const Case kCases[] = {{"C", -1}, {"A", 0}, {" ", 0}, {"c", 0}};
  for (const Case& c : kCases) {
    Fresh();
    Page("SCHF", 2);
    Flag(71, c.method);
    m.cb.SkipPageFlag = 0;
    Run(P00PREP1::Main);
    EXPECT_EQ(m.cb.SkipPageFlag, c.skip) << "method \"" << c.method << "\"";
    EXPECT_TRUE(LinesAre({})) << "method \"" << c.method << "\"";
  }
}

}  // namespace
}  // namespace taxsuite
