/*
 * Runs the partnership stage on page 4 of Form 1065 and checks two results that are decided
 * separately: the marks written to the form lines and the statements printed to STMT.PRN. Flags
 * and entry fields on the machine drive the marks, while list files written before the run feed
 * the statements. The answer in flag 56 governs the form lines and does not hold back the
 * statements.
 */
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Stage1Fixture.h"
#include "TestSupport.h"
#include "prep_stage1/P00PREP1.h"

namespace taxsuite {
namespace {

class Form1065Page4Test : public test::Stage1Test {
 protected:
  void SetUp() override {
    Stage1Test::SetUp();
    Page("1065", 4);
    // An entry's position is its field number minus the first field plus 1. With 10 as the first
    // field, field 11 is position 2 and field 14 is position 5.
    m.cb.ListKeyTable(1).SetKey("P2");
    m.cb.ListKeyTable(1).SetFirstField(10);
    m.cb.ListKeyTable(1).SetLastField(40);
  }
  void Flag(int n, const char* c) { m.cb.ReturnFlags(n) = c; }
};

TEST_F(Form1065Page4Test, StatementMarksNeedAYesAndAnAmount) {
  Flag(56, "Y");
  Flag(57, "Y");
  m.cb.EntryText15(146) = "500";
  Flag(58, "Y");  // no amount
  Flag(59, "1");  // "1" is no "Y" here
  m.cb.EntryText15(151) = "5";
  Flag(60, "Y");
  m.cb.EntryText15(154) = "7";
  Flag(61, "Y");
  m.cb.EntryText15(157) = "x";
  Flag(62, "N");
  m.cb.EntryText15(160) = "9";
  Amount(67, "100");
  m.cb.FormLines(70) = "as found";
  EXPECT_EQ(Run(P00PREP1::Main), "NATFORMS.exe");
  EXPECT_TRUE(LinesAre(
      {{65, "See Stmt."}, {70, "as found"}, {77, "Sec. 179"}, {80, "See Stmt."}, {101, "See Stmt."}}));
}

TEST_F(Form1065Page4Test, WithoutSchedulesLines63To111AreEmptyYetStatementsPrint) {
  Flag(56, "N");
  Flag(57, "Y");
  m.cb.EntryText15(146) = "500";
  Amount(67, "100");
  for (int k = 62; k <= 112; ++k) m.cb.FormLines(k) = "as found";
  Flag(7, "Y");
  test::WriteListFiles("SAMPLE.OVF", "SAMPLE.LST", {{1, "Fund A", "250", "", "", "", ""}});
  Run(P00PREP1::Main);
  EXPECT_TRUE(LinesAre({{62, "as found"}, {112, "as found"}}));
  EXPECT_NE(test::ReadFile("STMT.PRN").find("Fund A"), std::string::npos);
}

// The keyed statements of P2 positions 1-2 and 5-6 around statement 1, statement 2 left out by its "1"
// flag, a keyed entry at position 3 that no range takes, and the balance-sheet statement 27 with its two
// columns, in the order of the print table.
TEST_F(Form1065Page4Test, StatementsPrintInTheOrderOfThePrintTable) {
  Flag(7, "Y");
  Flag(8, "1");
  Flag(51, "Y");
  // Statement 27 stands first in the list and the two entries of statement 1 are apart, so list
  // order alone cannot produce the expected print.
  test::WriteListFiles("SAMPLE.OVF", "SAMPLE.LST",
                       {
                           {27, "Prepaid rent", "1000", "1200", "", "", ""},
                           {1, "Fund A", "250", "", "", "", ""},
                           {150, "Deposit", "75", "", "P2", "14", ""},
                           {2, "Not printed", "5", "", "", "", ""},
                           {1, "Fund B", "-100.50", "", "", "", ""},
                           {150, "Royalty pool", "40", "", "P2", "11", ""},
                           {150, "Position 3", "9", "", "P2", "12", ""},
                           {27, "Deposits", "300", "", "", "", ""},
                       });
  Run(P00PREP1::Main);
  EXPECT_TRUE(test::SameLines(test::GoldenLines("prep_stage1/STMT1065.PRN"), test::PrintedLines("STMT.PRN")));
  EXPECT_EQ(m.cb.PrintChannelTable(1).OpenFlag(), 0);
}

}  // namespace
}  // namespace taxsuite
