/*
 * Checks the other taxes, the total tax, Schedule H and a worksheet fed by list items and entered
 * rows. The fixture's helpers fill groups of fields with small distinct amounts, so a field missed
 * or counted twice shows in a total. Run then computes on the fixture's machine, and the tests
 * read the result slots. Several tests run twice on one return, because the results must be
 * rebuilt from the inputs and not added to what an earlier run left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeductionsReturn.h"
#include "calc_individual/ICOMP80.h"
#include "runtime/NumberText.h"
#include "standins/STARTER.h"

namespace taxsuite {
namespace {

using test::Dollars;

class OtherTaxes : public test::DeductionsTest {
 protected:
  // Works on whatever the fields hold at that moment, so a test may change one entry and run
  // again.
  void Run() { ICOMP80::ComputeOtherTaxes(*m); }
  // The other-tax lines of page 2 for a tax after credits of 5,000.
  void OtherTaxLines() {
    // Slots 379, 395, 409 and 425 make up slot 62: 1,000 + 200 + 300 + 50 = 1,550.
    A(61) = Dollars(5000);
    A(379) = Dollars(1000);
    A(395) = Dollars(200);
    A(409) = Dollars(300);
    A(425) = Dollars(50);
    A(1345) = Dollars(700);
    // Slot 887 shows alone in slot 64 and again within slot 66: 40 + 10 + 5 + 3 = 58.
    A(887) = Dollars(40);
    SetC(157, "10");
    SetC(2441, "5");
    SetC(2542, "3");
    A(3803) = Dollars(20);
    A(3808) = Dollars(30);
    SetC(158, "7");
    A(68) = Dollars(380);
    const char* others[] = {"1", "2", "3", "4"};
    // These four fields and C154, C111, C112 and C113 hold 1 to 8, which add up to the 36 of slot
    // 69.
    for (int i = 0; i < 4; ++i) SetC(160 + i, others[i]);
    SetC(154, "5");
    SetC(111, "6");
    SetC(112, "7");
    SetC(113, "8");
    SetC(159, "9");
    A(65) = Dollars(999);  // not a line of the total
  }
  // Schedule H's amounts: Part I 2,000; Section A 80; Section B 308.
  void HouseholdWages() {
    SetC(1068, "10000");
    SetC(1069, "10000");
    SetC(1070, "500");
    SetC(1071, "30");
    SetC(1485, "10000");
    SetC(1474, "6000");
    SetC(1481, "0.027");
    SetC(1476, "4000");
    SetC(1482, "0.06");
    SetC(1483, "100");
    SetC(1484, "50");
  }
};

TEST_F(OtherTaxes, OtherTaxLinesAndTheTotalTax) {
  OtherTaxLines();
  Run();
  EXPECT_EQ(A(62), Dollars(1550));
  EXPECT_EQ(A(63), Dollars(700));
  EXPECT_EQ(A(64), Dollars(40));
  EXPECT_EQ(A(66), Dollars(58));
  EXPECT_EQ(A(67), Dollars(57));
  EXPECT_EQ(A(69), Dollars(36));
  // 5,000 + 1,550 + 700 + 58 + 57 + 380 + 36 + 9
  EXPECT_EQ(A(70), Dollars(7790)) << rt::Str(A(70));
  EXPECT_EQ(A(611), Dollars(0));
  // Equals the total tax less the tax after credits and slot 62: 7,790 - 5,000 - 1,550.
  EXPECT_EQ(A(623), Dollars(1240));
  // 7,790 - 5,000 + 0 + 0 + 0 - 1,550 - 9 - 700 + 0
  EXPECT_EQ(A(1164), Dollars(531)) << rt::Str(A(1164));
  Run();
  EXPECT_EQ(A(70), Dollars(7790)) << "a second run";
}

// A blank answer is a state of its own and not the same as "N": a blank A968 leads on to Part II,
// where "N" in both A968 and A969 stops after Part I.
struct ScheduleHCase {
  const char* what;
  const char *a, *b, *c;                                  // questions A967, A968, A969
  const char* partTwo;                                    // A299
  int64_t socialSecurity, partOne, futaA, futaB, result;  // 591, 594, 595, 608, 611
};

const ScheduleHCase kScheduleH[] = {
    {"no question answered: no Schedule H", "", "", "", "", 0, 0, 0, 0, 0},
    {"no to every question computes nothing", "N", "N", "N", "", 0, 0, 0, 0, 0},
    {"wages to one employee, no withholding, no quarter of 1,000: Part I alone", "Y", "N", "N", "", 1240,
     2000, 0, 0, 2000},
    {"question B unanswered goes on to Part II", "Y", "", "N", "", 1240, 2000, 80, 0, 2080},
    {"only question C yes: the FUTA tax alone", "N", "N", "Y", "", 0, 0, 80, 0, 80},
    {"all yes, a Part II question no: Section B", "Y", "Y", "Y", "N", 1240, 2000, 0, 308, 2308},
    {"question C unanswered computes Part I", "N", "N", "", "", 1240, 2000, 0, 0, 2000},
};

TEST_F(OtherTaxes, ScheduleHPartsChosenByItsAnswers) {
  for (const ScheduleHCase& c : kScheduleH) {
    Fresh();
    HouseholdWages();
    A(61) = Dollars(5000);
    // Rows that skip a part expect 0, so the computation has to clear these slots even when it
    // computes nothing for them.
    A(611) = Dollars(999);  // the last run's figure
    A(591) = Dollars(999);
    SetA(967, c.a);
    SetA(968, c.b);
    SetA(969, c.c);
    SetA(299, c.partTwo);
    Run();
    EXPECT_EQ(A(591), Dollars(c.socialSecurity)) << c.what << ": got " << rt::Str(A(591));
    EXPECT_EQ(A(594), Dollars(c.partOne)) << c.what << ": got " << rt::Str(A(594));
    EXPECT_EQ(A(595), Dollars(c.futaA)) << c.what << ": got " << rt::Str(A(595));
    EXPECT_EQ(A(608), Dollars(c.futaB)) << c.what << ": got " << rt::Str(A(608));
    EXPECT_EQ(A(611), Dollars(c.result)) << c.what << ": got " << rt::Str(A(611));
    // The tax after credits is the other component of the total here, so this proves that slot 611
    // enters it exactly once.
    EXPECT_EQ(A(70), Dollars(5000 + c.result)) << c.what;
  }
}

TEST_F(OtherTaxes, ScheduleHSectionBLines) {
  HouseholdWages();
  SetA(967, "Y");
  SetA(969, "Y");
  // A298, A299 and A300 are each answered "N" in a different test, and each one alone leads to
  // Section B.
  SetA(300, "N");
  Run();
  // Social security 10,000 x 12.4 percent, Medicare x 2.9 percent, 500 withheld, 30 advance credit.
  EXPECT_EQ(A(592), Dollars(290));
  EXPECT_EQ(A(593), Dollars(2030));
  // First state: 324 at 5.4 percent, 162 at its experience rate; the second's rate above 5.4 percent: no
  // difference.
  const int64_t sectionB[] = {324, 162, 162, 216, 240, 0, 162, 150, 312, 620, 540, 312, 308};
  // Slots 596 to 608 in order. The credit is 162 of rate difference plus 150 of contributions =
  // 312, below the limit of 540, so the tax is 620 - 312 = 308.
  for (int i = 0; i < 13; ++i)
    EXPECT_EQ(A(596 + i), Dollars(sectionB[i])) << "slot " << 596 + i << ": got " << rt::Str(A(596 + i));
  EXPECT_EQ(A(609), Dollars(2000));
  EXPECT_EQ(A(610), Dollars(2308));

  // The credit never exceeds 5.4 percent of the FUTA wages.
  SetC(1483, "900");
  // 162 + 900 + 50 = 1,112 is cut to the limit of 540, leaving 620 - 540 = 80.
  Run();
  EXPECT_EQ(A(604), Dollars(1112));
  EXPECT_EQ(A(607), Dollars(540));
  EXPECT_EQ(A(608), Dollars(80));
}

TEST_F(OtherTaxes, HouseholdTaxesKeptOffTheTotalTax) {
  OtherTaxLines();
  HouseholdWages();
  SetA(967, "Y");
  SetA(968, "Y");
  SetA(969, "Y");
  SetA(298, "N");
  Run();
  EXPECT_EQ(A(70), Dollars(7790 + 2308));
  EXPECT_EQ(A(623), Dollars(3548));

  // A966 blocks the transfer from slot 610 to slot 611, and the total falls back to what it was
  // without household wages.
  SetA(966, "Y");
  Run();
  EXPECT_EQ(A(610), Dollars(2308)) << "Schedule H is still computed";
  EXPECT_EQ(A(611), Dollars(0));
  EXPECT_EQ(A(70), Dollars(7790));
}

// List 58: two items with six columns each, the second with a blank third column.
const char kListReturn[] =
    "ReturnTypeLetter = \"I\"\n"
    "ReturnBaseName = \"SAMPLE\"\n"
    "item 58: \"Golden\" @38=\"50    \" @44=\"1000   \" @51=\"       \" @58=\"300    \" @65=\"400    \" "
    "@72=\"500    \"\n"
    "item 12: \"Other list\" 5000\n"
    "item 58: \"Parachute\" @38=\"25\" @44=\"500\" @51=\"600\" @58=\" 77\" @65=\"100\" @72=\"100\"\n";

TEST_F(OtherTaxes, WorksheetColumnsFromList58AndTheEnteredRows) {
  test::WriteFile("SAMPLE.RET", kListReturn);
  STARTER::Start(*m, "SAMPLE.RET", "SAMPLE.RET");
  // Read after the start and before Run, so a difference later can come only from the computation.
  const std::string before = test::ReadFile("SAMPLE.OVF");
  const char* row0[] = {"10", "100", "200", "300", "400", "500"};
  for (int c = 0; c < 6; ++c) {
    // Six fields make a row, one for each column; C1741 to C1746 lie ten rows further on and show
    // that later rows count as well.
    SetC(1681 + c, row0[c]);
    SetC(1741 + c, "1");
  }
  // This adds 5 to column 1, and the five fields below add 9 to each of columns 2 to 6. Column 1
  // becomes 75 + 10 + 1 + 5 = 91, column 2 becomes 1,500 + 100 + 1 + 9 = 1,610.
  SetC(1747, "5");
  for (int field : {1359, 1360, 1513, 1514, 1358}) SetC(field, "9");
  // B22 and B24 are the percentages applied to columns 5 and 6; the rates of columns 2 to 4 are
  // not entered here.
  SetB(22, "20");
  SetB(24, "12.5");
  SetC(1673, "1000");
  A(61) = Dollars(100);
  A(1159) = Dollars(30);
  A(3408) = Dollars(20);
  Run();

  // A column that begins with a blank adds nothing: " 77" in column 4 of the second item.
  const int64_t listTotals[] = {75, 1500, 600, 300, 500, 600};
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(A(2606 + c), Dollars(listTotals[c])) << "column " << c + 1 << ": got " << rt::Str(A(2606 + c));
  const int64_t columnTotals[] = {91, 1610, 810, 610, 910, 1110};
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(A(2612 + c), Dollars(columnTotals[c]))
        << "column " << c + 1 << ": got " << rt::Str(A(2612 + c));
  // 10 percent of 1,610; 15 percent of 810 (121.50 up); 30 percent of 610; 20 percent of 910; 12.5 percent of
  // 1,110 (138.75 up).
  const int64_t rated[] = {161, 122, 183, 182, 139, 787};
  // The sixth value, slot 2623, is the sum of the five products before it, each already rounded to
  // whole dollars.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(A(2618 + i), Dollars(rated[i])) << "slot " << 2618 + i << ": got " << rt::Str(A(2618 + i));
  EXPECT_EQ(A(1163), Dollars(40));
  // 100 - 100 + 30 + 20 + 787 + 40
  EXPECT_EQ(A(1164), Dollars(877)) << rt::Str(A(1164));
  EXPECT_EQ(test::ReadFile("SAMPLE.OVF"), before) << "list items are written back byte for byte";

  // A second run gives the same totals; a percentage field never filled skips its product.
  m->cb.EntryText5(24) = std::string(1, '\0');
  Run();
  EXPECT_EQ(A(2606), Dollars(75));
  EXPECT_EQ(A(2612), Dollars(91));
  // The 139 of the first run must not remain: the product becomes 0 and the sum 787 - 139 = 648.
  EXPECT_EQ(A(2622), Dollars(0));
  EXPECT_EQ(A(2623), Dollars(648));
}

// C1682 is column 2 of the first entered row, so its 1,000 reaches the column total and is rated
// at 10 percent without any list.
TEST_F(OtherTaxes, NoListFileLeavesTheEnteredRows) {
  SetC(1682, "1000");
  Run();
  EXPECT_EQ(A(2607), Dollars(0));
  EXPECT_EQ(A(2613), Dollars(1000));
  EXPECT_EQ(A(2618), Dollars(100));
}

}  // namespace
}  // namespace taxsuite
