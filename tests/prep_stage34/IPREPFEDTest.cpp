/*
 * Runs the preparation step for individual returns on small return files and checks what it leaves
 * behind: amount slots, entry fields, form lines, the chosen page and the program that runs next.
 * A fixture writes a return file, starts a Machine from it, then either calls one computation
 * directly or lets IPREPFED::Main go from the print job to the hand-over. State passes through
 * m->cb, so a test presets slots, FormInstance and CurrentDataFile after the start and before the
 * call, and reads the results from the same block. Several tests first put an odd value such as 9
 * into a slot, so that a zero afterwards proves it was cleared. The Schedule C page tests use a
 * derived fixture whose detail file holds two records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TestSupport.h"
#include "prep_stage34/AUTOLOAD.h"
#include "prep_stage34/CALC8829.h"
#include "prep_stage34/CopyRecompute.h"
#include "prep_stage34/IPREPFED.h"
#include "prep_stage34/ItemReader.h"
#include "runtime/Currency.h"
#include "runtime/Keyboard.h"
#include "standins/STARTER.h"

namespace taxsuite {
namespace {

using rt::Currency;

// Expected values are converted to the type of the slots, so a check compares Currency with
// Currency and not with a double such as 33.33.
Currency Dollars(double d) {
  return rt::ToCurrency(d);
}

// Owns the machine under test and the helpers that start, run and read it. Files are named
// relative to the current directory and outlive a replaced machine, so a loop over cases has to
// remove or rewrite the ones that matter.
class IndividualPrep : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
  }
  // Writes the return file with a common header and starts the current machine from it. The case's
  // lines come after the header, and a later line for a field overrides an earlier one; the Form
  // 8829 tests depend on that when they append to kHomeOffice.
  void Start(const std::string& lines) {
    test::WriteFile("T.RET",
                    "ReturnTypeLetter = \"I\"\nTaxYearDigits = \"95\"\nReturnBaseName = \"T\"\n" + lines);
    STARTER::Start(*m, "T.RET", "T.RET");
  }
  // Replaces the keyboard with a script, so a prompt that the run puts up is answered without a
  // person.
  void Keys(const std::string& script) {
    m->rt.Keyboard().SetSource(rt::ScriptedKeys::Parse(m->rt.Screen(), script, "test keys"));
  }
  // Main hands over to the next program by throwing rt::ChainTo, which is caught here and turned
  // into the program's name. Other exceptions pass through and fail the test; a plain return gives
  // a text that matches no expected name.
  std::string Run() {
    try {
      IPREPFED::Main(*m);
    } catch (const rt::ChainTo& c) {
      return c.name;
    }
    return "(no hand-over)";
  }
  // A fresh machine started from the lines.
  void Restart(const std::string& lines) {
    // A new machine keeps slots, fields and form lines of the previous case out of the next one.
    // Whatever a test set on the old machine, such as a program lookup, is gone too and must be
    // set after this call.
    m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
    Start(lines);
  }
  struct Slot {
    int slot;
    double expected;
  };
  // Checks a list of slots and goes on after a mismatch, so one run reports every wrong slot along
  // with the case's input in `what`.
  void ExpectSlots(std::initializer_list<Slot> slots, const std::string& what) const {
    for (const Slot& s : slots)
      EXPECT_EQ(A(s.slot), Dollars(s.expected)) << "slot " << s.slot << "\n" << what;
  }
  Currency A(int slot) const { return m->cb.AmountsArray(slot); }
  std::string C(int field) const { return Text(m->cb.EntryText7(field).Str()); }
  // Drops the blanks that pad a fixed-width field. For a text of blanks alone, find_last_not_of
  // gives npos, npos + 1 wraps to 0 and the whole string is erased, so a blank field reads as "".
  static std::string Text(std::string s) { return s.erase(s.find_last_not_of(' ') + 1); }

  std::unique_ptr<Machine> m;
};

// A home office of 250 of 1,000 square feet (25%): mortgage interest 4,000, taxes 1,200, a casualty loss
// 1,000 of which 2,000 indirect, insurance 1,000 and repairs 601 indirect, 100 direct, 50 carried in;
// depreciation 3,000 indirect, 1,002 indirect, 10 and 20 direct.
const char* kHomeOffice =
    "A802 = \"Y\"\nA804 = \"Y\"\nA805 = \"Y\"\nC21 = \"250\"\nC22 = \"1000\"\nC24 = \"1000\"\nC25 = "
    "\"2000\"\n"
    "C27 = \"4000\"\nC29 = \"1200\"\nC32 = \"100\"\nC33 = \"1000\"\nC35 = \"601\"\nC42 = \"50\"\n"
    "C1345 = \"3000\"\nC43 = \"1002\"\nC45 = \"10\"\nC46 = \"20\"\n";

TEST_F(IndividualPrep, Form8829WithinTheIncomeLimit) {
  Start(kHomeOffice);
  // The copy number also picks the slot that keeps the copy's result: copy 2 ends up in slot 3902
  // below, and copy 3 uses 3903 in a later test.
  m->cb.FormInstance = 2;
  // Slot 223 is the income limit the three groups are taken from, in order.
  m->cb.AmountsArray(223) = Dollars(10000);
  CALC8829::ComputeForm8829(*m);
  // 25%: first group 1,000 + 25% of 7,200; second 100 + 400 (400.25) + 50; third 10 + 750 + 20 + 251 (250.5)
  struct Case {
    int slot;
    double expected;
  };
  // The first group, 1,000 + 1,800 = 2,800, leaves 7,200 of the 10,000. The second takes 550 and
  // leaves 6,650, which covers the third group's 1,031. Slot 1757 totals 2,800 + 550 + 1,031 =
  // 4,381. The casualty part, 1,000 + 500 + 10 + 251 = 1,761, comes off and leaves 2,620 in slots
  // 1759 and 3902. Slots 3472 and 3473 hold the other 75% of 4,000 and 1,200. Nothing is over the
  // limit, so 1764 and 1765 carry nothing.
  const Case kCases[] = {{1738, 25},   {1741, 25},   {1742, 10000}, {1743, 1000}, {1744, 7200}, {1745, 1800},
                         {1746, 2800}, {1747, 7200}, {3472, 3000},  {3473, 900},  {3474, 0},    {1748, 100},
                         {1749, 1601}, {1750, 400},  {1751, 550},   {1752, 550},  {1753, 6650}, {1754, 750},
                         {1755, 1031}, {1756, 1031}, {1757, 4381},  {1758, 1761}, {1759, 2620}, {3902, 2620},
                         {1764, 0},    {1765, 0}};
  for (const Case& c : kCases) EXPECT_EQ(A(c.slot), Dollars(c.expected)) << "slot " << c.slot;
  // The computation writes back into entry fields: 1345 came in as 3,000 and now holds its 25%
  // share. The carryover fields 1349 and 1350 get "0", not blanks.
  EXPECT_EQ(C(1345), "750");
  EXPECT_EQ(C(1349), "0");
  EXPECT_EQ(C(1350), "0");
}

TEST_F(IndividualPrep, Form8829LossCarriesTheLimitedGroupsForward) {
  // C45 replaces the 10 of kHomeOffice with a number large enough that the carried total no longer
  // fits a seven-character field.
  Start(std::string(kHomeOffice) + "C45 = \"9999999\"\nA807 = \"Y\"\n");
  m->cb.FormInstance = 1;
  m->cb.AmountsArray(223) = Dollars(-500);
  CALC8829::ComputeForm8829(*m);
  EXPECT_EQ(A(1742), Dollars(-500));
  // The limit left after the first group stops at zero instead of going to -3,300, so the second
  // and third groups are allowed nothing.
  EXPECT_EQ(A(1747), Currency());
  EXPECT_EQ(A(1752), Currency());
  EXPECT_EQ(A(1756), Currency());
  EXPECT_EQ(A(3472), Currency()) << "807 Y keeps the personal parts out";
  // 1,000 + 500 - 20 - 750 of casualty part; 2,800 allowed
  EXPECT_EQ(A(1758), Dollars(730));
  // The casualty part is taken out of the 2,800 even when the other groups get nothing: 2,800 -
  // 730 = 2,070.
  EXPECT_EQ(A(1759), Dollars(2070));
  // The whole second group is carried, the same 100 + 400 + 50 as in the test above.
  EXPECT_EQ(A(1764), Dollars(550));
  // The whole third group is carried: 9,999,999 + 750 + 20 + 251 = 10,001,020. The slot keeps the
  // full amount; the text field below loses the last digit.
  EXPECT_EQ(A(1765), Dollars(10001020));
  EXPECT_EQ(C(1349), "550");
  EXPECT_EQ(C(1350), "1000102") << "cut to the field's seven characters";
}

TEST_F(IndividualPrep, Form8829Percentages) {
  struct Case {
    std::string fields;
    double area, business, allowedFirst;
  };
  // Percentages are rounded to two decimals before they are applied, and the product is rounded to
  // whole dollars. In the fourth row 25% x .342 = 8.55%, and 7,200 x 8.55% = 615.60 becomes 616 on
  // top of the direct 1,000. The last row keeps A805 = "Y" from kHomeOffice, so B191 has no effect
  // and the share stays at 25%.
  const Case kCases[] = {
      {"C21 = \"1\"\nC22 = \"3\"\n", 33.33, 33.33, 1000 + 2400},          // 7,200 x 33.33% = 2,399.76
      {"C21 = \"2\"\nC22 = \"3\"\n", 66.67, 66.67, 1000 + 4800},          // 4,800.24
      {"C21 = \"1200\"\nC22 = \"1000\"\n", 100, 100, 1000 + 7200},        // above 100
      {"A805 = \"N\"\nA806 = \"Y\"\nB191 = \"2996\"\n", 25, 8.55, 1616},  // 2,996 / 8,760 = .342
      {"A806 = \"Y\"\nB191 = \"2996\"\n", 25, 25, 2800},                  // exclusive use wins
  };
  for (const Case& c : kCases) {
    m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
    Start(std::string(kHomeOffice) + c.fields);
    m->cb.FormInstance = 1;
    // The limit is far above the largest first group, 8,200, so slot 1746 shows the effect of the
    // percentage alone.
    m->cb.AmountsArray(223) = Dollars(100000);
    CALC8829::ComputeForm8829(*m);
    EXPECT_EQ(A(1738), Dollars(c.area)) << c.fields;
    EXPECT_EQ(A(1741), Dollars(c.business)) << c.fields;
    EXPECT_EQ(A(1746), Dollars(c.allowedFirst)) << c.fields;
  }
}

TEST_F(IndividualPrep, Form8829NeedsItsFlags) {
  Start(std::string(kHomeOffice) + "A804 = \"N\"\n");
  m->cb.FormInstance = 3;
  // A leftover result in the slot of copy 3; without flag 804 it must go to zero, or the copy
  // would keep an amount that no longer applies.
  m->cb.AmountsArray(3903) = Dollars(999);
  m->cb.AmountsArray(223) = Dollars(10000);
  CALC8829::ComputeForm8829(*m);
  EXPECT_EQ(A(3903), Currency());
  EXPECT_EQ(A(1759), Currency());
  // Still 3,000 and not 750: the entry field is not rewritten when the form does not apply.
  EXPECT_EQ(C(1345), "3000");
}

TEST_F(IndividualPrep, Form8814CopyRecomputed) {
  struct Case {
    std::string fields;
    double a438, a439, a440, a441;
  };
  // Slot 440 is the part of 438 above 500, and 441 is 15% of it, held to 75: 800 gives 300 and 45,
  // while 2,500 would give 375 and stops at 75. In the fourth row 1,500 - 500 = 1,000 makes 438
  // come to 2,000 + 1,000 and 439 to 1,000 + 600. In the last row 10 - 50 is negative, counts as 0
  // and leaves 438 at 100.
  const Case kCases[] = {
      {"C1600 = \"5000\"\n", 5000, 0, 0, 0},  // at 5,000 nothing beyond slot 438
      {"C1600 = \"600\"\nC1602 = \"400\"\n", 1000, 0, 500, 75},
      {"C1600 = \"800\"\n", 800, 0, 300, 45},
      {"C1600 = \"2000\"\nC1605 = \"1500\"\nC1606 = \"500\"\nC1607 = \"600\"\n", 3000, 1600, 2500, 75},
      {"C1600 = \"100\"\nC1605 = \"10\"\nC1606 = \"50\"\n", 100, 0, 0, 0},  // negative line 437 is 0
  };
  for (const Case& c : kCases) {
    m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
    Start(c.fields);
    // The first and last rows expect 0 here, which shows that the slot is cleared even when no tax
    // is computed.
    m->cb.AmountsArray(441) = Dollars(9);
    // RecomputeCopy is given no form name. These tests tell it what to compute through the number
    // of the current data file: 13 here, then 4, 5 and 6 in the tests that follow.
    m->cb.CurrentDataFile = 13;
    m->cb.FormInstance = 4;
    CopyRecompute::RecomputeCopy(*m);
    EXPECT_EQ(A(438), Dollars(c.a438)) << c.fields;
    EXPECT_EQ(A(439), Dollars(c.a439)) << c.fields;
    EXPECT_EQ(A(440), Dollars(c.a440)) << c.fields;
    EXPECT_EQ(A(441), Dollars(c.a441)) << c.fields;
    // The copy number must come back unchanged, since the caller goes on working with it.
    EXPECT_EQ(m->cb.FormInstance, 4);
  }
}

// Schedule F by the accrual method ("A") and by the cash method with a loss held to field 2450.
TEST_F(IndividualPrep, ScheduleFCopyRecomputed) {
  // Accrual: 1,000 + 200 + 50 = 1,250; inventory 3,000 + 500 = 3,500 against 4,000 at the end, so line 357
  // is -500, or 500 with flag 1019, and either way the gross is 1,750. Expenses: 250 + 85 + 300 + 50 + 5.
  const std::string accrual =
      "A1018 = \"A\"\nC2458 = \"1000\"\nC2460 = \"200\"\nC2472 = \"50\"\nC2451 = \"3000\"\n"
      "C2459 = \"500\"\nC2452 = \"4000\"\nC2473 = \"100\"\nC2480 = \"200\"\nC2485 = \"400\"\n"
      "C2486 = \"150\"\nC2490 = \"50\"\nC2497 = \"10\"\nC2034 = \"20\"\nC1793 = \"30\"\nA1024 = \"Y\"\n"
      "C2503 = \"40\"\nC1578 = \"-15\"\nC1320 = \"5\"\n";
  // Cash: 1,000 - 500 + 200 + 25 + 50 = 775 gross; 5,000 of expenses and 300 carried in for the copy.
  const std::string cash =
      "C2458 = \"1000\"\nC2459 = \"500\"\nC2460 = \"200\"\nC2470 = \"25\"\nC2472 = \"50\"\n"
      "C2473 = \"5000\"\nA1022 = \"Y\"\n";
  struct Case {
    std::string fields;
    double a345, a346, a348, a349, a350, a351, a352, a355, a357, a358, perCopy;
  };
  // Accrual: the 250 is 400 - 150, the 85 is 10 + 20 + 30 + 40 - 15, and 1,750 - 690 = 1,060. Flag
  // 1019 turns the sign of slot 357 but not the gross. Cash: 775 - 5,300 = -4,525, which field
  // 2450 cuts to a loss of 2,000 in the last row, while the expenses in slot 350 stay whole.
  const Case kCases[] = {
      {accrual, 0, 1750, 250, 85, 690, 1060, 0, 1250, -500, 1750, 0},
      {accrual + "A1019 = \"Y\"\n", 0, 1750, 250, 85, 690, 1060, 0, 1250, 500, 1750, 0},
      {cash, 500, 775, 0, 300, 5300, -4525, 300, 0, 0, 0, 300},
      {cash + "C2450 = \"2000\"\n", 500, 775, 0, 300, 5300, -2000, 300, 0, 0, 0, 300},
  };
  for (const Case& c : kCases) {
    Restart(c.fields);
    m->cb.AmountsArray(359) = Dollars(9);
    // The amount carried in for copy 3. The cash rows, which set flag 1022, keep it and add it to
    // the expenses; the accrual rows do not set the flag and end with the slot at zero.
    m->cb.AmountsArray(3203) = Dollars(300);
    m->cb.CurrentDataFile = 4;
    m->cb.FormInstance = 3;
    CopyRecompute::RecomputeCopy(*m);
    ExpectSlots({{345, c.a345},
                 {346, c.a346},
                 {348, c.a348},
                 {349, c.a349},
                 {350, c.a350},
                 {351, c.a351},
                 {352, c.a352},
                 {355, c.a355},
                 {357, c.a357},
                 {358, c.a358},
                 {359, 0},
                 {3203, c.perCopy}},
                c.fields);
  }
}

// Form 4835 of copy 2: 3,500 of income less 200 + 125 + 400 + 100 + 15 of expenses.
TEST_F(IndividualPrep, Form4835CopyRecomputed) {
  Start(
      "C957 = \"3000\"\nC968 = \"500\"\nC970 = \"400\"\nC981 = \"300\"\nC982 = \"100\"\nC985 = \"100\"\n"
      "C995 = \"50\"\nA367 = \"Y\"\nC2524 = \"25\"\nA365 = \"Y\"\nC1340 = \"15\"\nC574 = \"-10\"\n");
  m->cb.AmountsArray(3426) = Dollars(60);
  m->cb.AmountsArray(1085) = Dollars(9);
  m->cb.CurrentDataFile = 5;
  m->cb.FormInstance = 2;
  CopyRecompute::RecomputeCopy(*m);
  // The 200 is 300 - 100, and the five expense amounts add up to 840, so 3,500 - 840 = 2,660. The
  // result is also stored for the copy in slot 3411.
  ExpectSlots({{1077, 3500},
               {1078, 15},
               {1079, 200},
               {1080, 125},
               {1081, 840},
               {1082, 2660},
               {1083, 2660},
               {1084, 60},
               {1085, 0},
               {3411, 2660},
               {3426, 60}},
              "copy 2");

  // Without flag 365 the copy's carried amount is cleared with line 1084.
  Restart("C957 = \"100\"\n");
  m->cb.AmountsArray(3426) = Dollars(60);
  m->cb.CurrentDataFile = 5;
  m->cb.FormInstance = 2;
  CopyRecompute::RecomputeCopy(*m);
  EXPECT_EQ(A(1084), Currency());
  EXPECT_EQ(A(3426), Currency());
  EXPECT_EQ(A(3411), Dollars(100));
}

// Form 6198: the loss at risk is held to the larger of the two amounts at risk.
TEST_F(IndividualPrep, Form6198CopyRecomputed) {
  // A loss of 3,000 less 500 of income.
  const std::string loss = "C1112 = \"-3000\"\nC1113 = \"500\"\n";
  struct Case {
    std::string fields;
    double a1293, a1294, a1295, a1296, a1297, a1298, a1299, a1300, a1301, a1302, a1303;
  };
  // Slot 1302 takes the larger of 1296 and 1301, and 1303 allows the loss up to that amount: 2,500
  // against 1,300 gives 1,300, and 2,100 against 3,000 gives 2,100. In the second row 1300 keeps
  // its -100 while 1301 stops at zero. In the third row flag 419 replaces the second computation's
  // start with field 1123, and the 999 in field 1120 is not used.
  const Case kCases[] = {
      // 1,500 - 200 = 1,300 by the first computation; 800 - 100 + 100 - 50 = 750 by the second
      {loss + "C1117 = \"1000\"\nC1118 = \"500\"\nC1119 = \"200\"\nC1120 = \"800\"\nC1122 = \"100\"\n"
              "C1124 = \"100\"\nC1125 = \"50\"\n",
       -2500, 1500, 1300, 1300, 800, 700, 800, 750, 750, 1300, 1300},
      // nothing at risk either way: no allowed loss whatever the loss
      {loss + "A419 = \"Y\"\nC1125 = \"100\"\n", -2500, 0, 0, 0, 0, 0, 0, -100, 0, 0, 0},
      // 400 added by flag 418; 3,000 at risk by field 1123 allows the whole 2,100
      {loss + "A418 = \"Y\"\nC1126 = \"400\"\nA419 = \"Y\"\nC1123 = \"3000\"\nC1120 = \"999\"\n", -2100, 0, 0,
       0, 0, 3000, 3000, 3000, 3000, 3000, 2100},
      // income: nothing allowed to carry
      {"C1112 = \"700\"\nC1117 = \"1000\"\n", 700, 1000, 1000, 1000, 0, 0, 0, 0, 0, 1000, 0},
  };
  for (const Case& c : kCases) {
    Restart(c.fields);
    m->cb.AmountsArray(1307) = Dollars(9);
    m->cb.CurrentDataFile = 6;
    m->cb.FormInstance = 1;
    CopyRecompute::RecomputeCopy(*m);
    // Fifteen values for the consecutive slots 1293 to 1307. The last four must be zero in these
    // cases, including 1307, which was preset to 9.
    const double expected[] = {c.a1293, c.a1294, c.a1295, c.a1296, c.a1297, c.a1298, c.a1299, c.a1300,
                               c.a1301, c.a1302, c.a1303, 0,       0,       0,       0};
    for (int k = 0; k < 15; ++k) {
      EXPECT_EQ(A(1293 + k), Dollars(expected[k])) << "slot " << 1293 + k << "\n" << c.fields;
    }
  }
}

// The record of a copy: by the casualty flags for Form 4684, by the assignment arrays for data files 12,
// 13 and a Form 8829 copy; record n of each file holds "rec" n in field C1.
TEST_F(IndividualPrep, RecordOfTheCopy) {
  struct Case {
    std::string code;
    int file;
    // The copy number asked for by the print control entry; `record` and `instance` below are what
    // it is resolved to.
    int16_t copy;
    std::string extra;
    std::string record;
    int16_t instance;
  };
  // Entry n of these four flags belongs to record n. "P" stands at 2 and 4 and "B" at 1 and 3, so
  // the second "P" is record 4 and the second "B" is record 3.
  const std::string flags = "A1154 = \"B\"\nA1155 = \"P\"\nA1156 = \"B\"\nA1157 = \"P\"\n";
  // The record read and the final FormInstance are separate results. For 4684 and 8829 the
  // instance follows the record; for the SCHE and 8814 rows the record comes from an assignment
  // array while the instance stays the copy number.
  const Case kCases[] = {
      {"4684A", 21, 2, flags, "rec4", 4},                      // the second "P"
      {"4684B", 21, 2, flags, "rec3", 3},                      // the second "B"
      {"4684A", 21, 3, flags, "rec3", 3},                      // only two "P": the copy number stands
      {"4684A", 21, 2, flags + "RunMode = 666\n", "rec2", 2},  // no search in run mode 666
      {"8829", 1, 1, "AssignArrayC(1) = 3\n", "rec3", 3},      // the Schedule C record, kept
      {"SCHE", 12, 1, "AssignArrayA(1) = 4\n", "rec4", 1},
      {"8814", 13, 2, "AssignArrayB(2) = 1\n", "rec1", 2},
  };
  for (const Case& c : kCases) {
    // The layout's second number is the count of field pairs that follow: one here, for field C1.
    test::WriteFile("R.LAY", "7,1,C,1\n");
    // Restart writes the records into this file, so the one from the previous case has to go
    // first.
    std::filesystem::remove("T.DAT");
    const std::string n = std::to_string(c.file);
    std::string records;
    for (int r = 1; r <= 4; ++r) records += "record " + n + ": C1=\"rec" + std::to_string(r) + "\"\n";
    Restart(
        "dim PrintQueue 0 1\nPrintQueue(1).PrintCode = \"" + c.code + "\"\nPrintQueue(1).FormCode = \"" +
        c.code + "\"\nPrintQueue(1).InstanceDataFile = " + n +
        "\ndim PrintJobs 0 1\nPrintJobs(1).PrintCode = \"" + c.code +
        "\"\ndim PrintCtl 1 1\nPrintCtl(1).JobIndex = 1\nPrintCtl(1).Page = 1\nPrintCtl(1).CopyNumber = " +
        std::to_string(c.copy) + "\nDataFileTable(" + n + ").Layout = \"R.LAY\"\nDataFileTable(" + n +
        ").Data = \"T.DAT\"\n" + c.extra + records);
    const std::string what = c.code + " copy " + std::to_string(c.copy) + "\n" + c.extra;
    EXPECT_EQ(Run(), "NATFORMS") << what;
    EXPECT_EQ(C(1), c.record) << what;
    EXPECT_EQ(m->cb.FormInstance, c.instance) << what;
    // Zero afterwards means that no detail file is left as the current one.
    EXPECT_EQ(m->cb.CurrentDataFile, 0) << what;
  }
}

// A copy whose record lies past the end of its detail file, or a job whose print code is not in the forms
// list: the page is skipped with a message, the file is left as it was, and the dispatcher goes on.
TEST_F(IndividualPrep, PageThatCannotBePreparedIsSkipped) {
  struct Case {
    // The code the print job carries. It can differ from the code in the forms list, which is how
    // the last row gets a job that matches no entry.
    std::string jobCode;
    int file;
    int16_t copy;
    std::string extra;
    std::string message;
  };
  const Case kCases[] = {
      {"SCHC", 1, 3, "", "T.DAT has no record 3 for copy 3"},
      {"SCHE", 12, 1, "AssignArrayA(1) = 5\n", "T.DAT has no record 5 for copy 1"},
      {"SCHE", 12, 2, "", "T.DAT has no record 0 for copy 2"},  // no record assigned to the copy
      {"NOSUCH", 1, 1, "", "Print code \"NOSUCH\" is not in the forms list"},
  };
  for (const Case& c : kCases) {
    test::WriteFile("R.LAY", "7,1,C,1\n");
    std::filesystem::remove("T.DAT");
    const std::string n = std::to_string(c.file);
    // The forms list has to hold a real code, so the unknown one goes into the job alone.
    const std::string code = c.jobCode == "NOSUCH" ? "SCHC" : c.jobCode;
    Restart(
        "dim PrintQueue 0 1\nPrintQueue(1).PrintCode = \"" + code + "\"\nPrintQueue(1).FormCode = \"" + code +
        "\"\nPrintQueue(1).InstanceDataFile = " + n + "\nPrintQueue(1).NextStage = 9\n" +
        "dim PrintJobs 0 1\nPrintJobs(1).PrintCode = \"" + c.jobCode +
        "\"\ndim PrintCtl 1 1\nPrintCtl(1).JobIndex = 1\nPrintCtl(1).Page = 2\nPrintCtl(1).CopyNumber = " +
        std::to_string(c.copy) + "\nDataFileTable(" + n + ").Layout = \"R.LAY\"\nDataFileTable(" + n +
        ").Data = \"T.DAT\"\n" + c.extra + "record " + n + ": C1=\"rec1\"\nrecord " + n + ": C1=\"rec2\"\n");
    // Every stage counts as present and NextStage is 9, so a page that was prepared would go to
    // the stage. "NATFORMS" below therefore shows that the page was skipped.
    m->rt.SetProgramLookup([](std::string_view) { return true; });
    // Taken after the start has written the two records and before the run, to prove that looking
    // for a record past the end does not extend or change the file.
    const std::string data = test::ReadFile("T.DAT");
    const std::string what = c.jobCode + " copy " + std::to_string(c.copy);
    EXPECT_EQ(Run(), "NATFORMS") << what;
    EXPECT_EQ(m->cb.SkipPageFlag, -1) << what;
    EXPECT_NE(m->rt.Screen().RowText(24).find(c.message), std::string::npos)
        << what << ": " << m->rt.Screen().RowText(24);
    EXPECT_EQ(test::ReadFile("T.DAT"), data) << what;
    // Channel 1 is free again, so the failed read left no file open.
    EXPECT_EQ(m->rt.Files().FreeFile(), 1) << what;
    EXPECT_EQ(m->cb.DataFileTable(c.file).OpenFlag(), 0) << what;
    EXPECT_EQ(m->cb.CurrentDataFile, 0) << what;
    EXPECT_EQ(m->cb.FormInstance, c.copy) << what;
    EXPECT_EQ(C(1), "") << what << ": no record unpacked";
  }
}

// Run mode 111, page 1: the channel-1 file starts empty, except for "SUPPLE" and the later copies of "TDF".
TEST_F(IndividualPrep, StatementFileOfChannelOne) {
  struct Case {
    std::string code;
    int16_t copy;
    int16_t runMode;
    bool kept;
  };
  // Mode 666 removes the file as mode 111 does, and mode 0 leaves it alone. "SUPPLE" keeps the
  // file even in a mode that removes it for "1040", and copy 2 of "TDF" keeps what came before it.
  const Case kCases[] = {{"TDF", 2, 111, true},
                         {"TDF", 1, 111, false},
                         {"SUPPLE", 1, 666, true},
                         {"1040", 1, 666, false},
                         {"1040", 1, 0, true}};
  for (const Case& c : kCases) {
    m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
    Start(
        "FormsDirectory = \"F\\\\\"\nProgramDirectory = \"P\\\\\"\ndim PrintQueue 0 1\n"
        "PrintQueue(1).PrintCode = \"" +
        c.code + "\"\nPrintQueue(1).FormCode = \"" + c.code +
        "\"\n"
        "dim PrintJobs 0 1\nPrintJobs(1).PrintCode = \"" +
        c.code +
        "\"\ndim PrintCtl 1 1\n"
        "PrintCtl(1).JobIndex = 1\nPrintCtl(1).Page = 1\nPrintChannelTable(1).Target = \"STMT.PRN\"\n");
    m->cb.PrintCtl(1).SetCopyNumber(c.copy);
    m->cb.RunMode = c.runMode;
    // Written again for each case, since a case before it may have removed the file.
    test::WriteFile("STMT.PRN", "earlier\r\n");
    EXPECT_EQ(Run(), "NATFORMS") << c.code;
    EXPECT_EQ(std::filesystem::exists("STMT.PRN"), c.kept)
        << c.code << " copy " << c.copy << " mode " << c.runMode;
    // The directories named above hold no list for these forms, so the run falls back to its 64
    // default fields.
    EXPECT_EQ(m->cb.FormFieldCount, 64) << "no field list: the default fields";
    EXPECT_EQ(m->cb.FormFieldWidth(64), 78);
  }
}

TEST_F(IndividualPrep, FieldAssignmentsIntoFormLines) {
  Start(
      "dim HeadingVars 0 20\nAmountsArray(43) = 1234\nAmountsArray(44) = -56\nA802 = \"Y\"\nHeadingVars(3) = "
      "\"  MAIN ST  \"\n"
      "D7 = \"  ACME  \"\nAssignArrayD(2) = 7.5\nEntryText32(61) = \" OPT  \"\n");
  m->cb.FormLines.Dim(0, 12);
  m->cb.FormLines(9) = "kept";
  test::WriteFile("A1",
                  "5,\"N\",43\n 6 , \" n \" ,44\n7,A,802\n8,\"V\",3\n9,\"Q\",1\n5,\"D\",7\n"
                  "10,\"SN\",2\n11,\"M\",61\n999,\"N\",43\n12,\"N\",32000\n");
  AUTOLOAD::LoadFieldAssignments(*m, "A1");
  struct Case {
    int line;
    std::string expected;
  };
  // Trimming depends on the source: the "D" field loses blanks on both sides, while "V" and "M"
  // texts lose the trailing ones and keep their indent.
  const Case kCases[] = {{5, "ACME"}, {6, "-56"},  {7, "Y"},     {8, "  MAIN ST"},
                         {9, "kept"}, {10, "7.5"}, {11, " OPT"}, {12, ""}};
  for (const Case& c : kCases) EXPECT_EQ(m->cb.FormLines(c.line), c.expected) << "line " << c.line;

  // A file without records is no error and leaves the lines as they were.
  test::WriteFile("EMPTY", "");
  AUTOLOAD::LoadFieldAssignments(*m, "EMPTY");
  EXPECT_EQ(m->cb.FormLines(5), "ACME");
}

TEST_F(IndividualPrep, FieldAssignmentErrorsNameFileAndRecord) {
  Start("");
  m->cb.FormLines.Dim(0, 5);
  struct Case {
    std::string text;
    int number;
    std::string detail;
  };
  // A record that ends before its third item gives 62, the BASIC error for reading past the end; a
  // line number that is not a number gives 13, a type mismatch. A number that is merely too large
  // is handled differently, as a later test shows.
  const Case kCases[] = {{"1,\"N\",1\n2,\"N\"\n", 62, "BAD record 2"}, {"X,\"N\",1\n", 13, "BAD record 1"}};
  for (const Case& c : kCases) {
    test::WriteFile("BAD", c.text);
    std::optional<rt::RuntimeError> e = test::ErrorOf([&] { AUTOLOAD::LoadFieldAssignments(*m, "BAD"); });
    ASSERT_TRUE(e) << c.text;
    EXPECT_EQ(e->Number(), c.number) << c.text;
    EXPECT_NE(std::string(e->what()).find(c.detail), std::string::npos) << e->what();
  }
}

// A number item of the field list that is no number or lies past 16 bits names the file and the record.
TEST_F(IndividualPrep, FieldListNumberErrorsNameFileAndRecord) {
  struct Case {
    std::string text;
    int number;
    std::string detail;
  };
  // The first record holds a valid count, so the error must name record 2. 40,000 is above 32,767
  // and gives 6, overflow; a text gives 13, type mismatch.
  const Case kCases[] = {{"2\n40000\n", 6, "LIST record 2: width 40000 is past 16 bits"},
                         {"2\nX\n", 13, "LIST record 2: width \"X\""}};
  rt::FileTable files;
  for (const Case& c : kCases) {
    test::WriteFile("LIST", c.text);
    files.Open(1, "LIST", rt::FileMode::kInput);
    ItemReader reader(files, 1, "LIST");
    EXPECT_EQ(reader.Integer("field count"), 2);
    reader.NextRecord();
    std::optional<rt::RuntimeError> e = test::ErrorOf([&] { reader.Integer("width"); });
    // Closed before the ASSERT, which may leave the function, and so that the next case can open
    // channel 1 again.
    files.Close(1);
    ASSERT_TRUE(e) << c.text;
    EXPECT_EQ(e->Number(), c.number) << c.text;
    EXPECT_NE(std::string(e->what()).find(c.detail), std::string::npos) << e->what();
  }
}

// A malformed record costs its own line: a number past 16 bits is skipped with the rest loaded, and a
// trailing line of blanks ends the file.
TEST_F(IndividualPrep, MalformedAssignmentRecordsAreSkipped) {
  Start("AmountsArray(1) = 1234\nAmountsArray(2) = -56\n");
  struct Case {
    std::string text;
    std::vector<std::string> lines;  // FormLines 1 to 3 afterwards
  };
  // "pre" marks a line that no record wrote. The limits are tested at their edges: 32,768 and
  // -32,769 are each one step outside 16 bits and cost only their own record. The last three rows
  // end in blank lines, with and without carriage returns.
  const Case kCases[] = {
      {"1,N,1\n70000,N,1\n2,N,2\n", {"1234", "-56", "pre"}},
      {"1,N,99999\n2,N,1\n-40000,N,2\n3,N,2\n", {"pre", "1234", "-56"}},
      {"1,N,1\n2,N,32768\n3,N,-32769\n", {"1234", "pre", "pre"}},
      {"1,N,1\r\n   \r\n", {"1234", "pre", "pre"}},
      {"1,N,1\r\n\r\n\r\n", {"1234", "pre", "pre"}},
      {"1,N,1\n2,N,2\n   \n \n", {"1234", "-56", "pre"}},
  };
  for (const Case& c : kCases) {
    // The machine is shared by the cases, so the lines are sized and marked afresh each time.
    m->cb.FormLines.Dim(0, 3);
    for (int k = 1; k <= 3; ++k) m->cb.FormLines(k) = "pre";
    test::WriteFile("A1", c.text);
    const std::optional<rt::RuntimeError> e =
        test::ErrorOf([&] { AUTOLOAD::LoadFieldAssignments(*m, "A1"); });
    EXPECT_FALSE(e) << c.text << ": " << (e ? e->what() : "");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(m->cb.FormLines(k), c.lines[k - 1]) << c.text << "line " << k;
    EXPECT_EQ(m->rt.Files().FreeFile(), 1) << c.text;
  }
}

// Copy 2 of Schedule C (printed on page 3, as slot 1115 names it) with its home office; stage 9 follows.
const char* kScheduleC =
    "FormsDirectory = \"FORMS\\\\\"\nProgramDirectory = \"PGM\\\\\"\ndim PrintQueue 0 3\n"
    "PrintQueue(3).PrintCode = \"SCHC\"\nPrintQueue(3).FormCode = \"SCHC\"\nPrintQueue(3).InstanceDataFile = "
    "1\n"
    "PrintQueue(3).NextStage = 9\ndim PrintJobs 0 2\nPrintJobs(1).PrintCode = \"SCHC\"\n"
    "PrintJobs(1).ValueAt93 = 5\ndim PrintCtl 1 1\nPrintCtl(1).JobIndex = 1\nPrintCtl(1).Page = 1\n"
    "PrintCtl(1).CopyNumber = 2\nAmountsArray(1115) = 2\nAmountsArray(2702) = 77\n"
    "DataFileTable(1).Layout = \"SCHC.LAY\"\nDataFileTable(1).Data = \"T.I01\"\n"
    "record 1: C2041=\"1\"\n"
    "record 1: A802=\"Y\" A804=\"Y\" A805=\"Y\" C21=\"250\" C22=\"1000\" C24=\"1000\" C25=\"2000\" "
    "C27=\"4000\" C29=\"1200\" C32=\"100\" C33=\"1000\" C35=\"601\" C42=\"50\" C1345=\"3000\" C43=\"1002\" "
    "C45=\"10\" C46=\"20\" C2041=\"20000\" C2042=\"500\" C2044=\"3000\" C2049=\"1000\" C2052=\"200\" "
    "C2062=\"1500\" C2070=\"2500\" C2080=\"101\" C2082=\"300\"\n";

// Starts from kScheduleC, where record 2 belongs to the copy being printed. Record 1 holds a
// different amount in field 2041, so reading the wrong record would change the results.
class ScheduleCPage : public IndividualPrep {
 protected:
  void SetUp() override {
    IndividualPrep::SetUp();
    test::WriteFile("SCHC.LAY",
                    "185,26,A,802,A,804,A,805,C,21,C,22,C,24,C,25,C,27,C,29,C,32,C,33,C,35,C,42,C,1345,C,43,"
                    "C,45,C,46,C,2041,C,2042,C,2044,C,2049,C,2052,C,2062,C,2070,C,2080,C,2082\n");
    Start(kScheduleC);
    // Stage 9 is looked up under the upper-case name without an extension, while the hand-over
    // names it "I00Prep9.exe".
    m->rt.SetProgramLookup([](std::string_view name) { return name == "I00PREP9"; });
  }
};

TEST_F(ScheduleCPage, RecomputedCopyThroughItsAssignmentsToTheStage) {
  std::filesystem::create_directories("FORMS/dat");
  // The name is built from the year digits, the form code and the page. The 3 is the page chosen
  // for copy 2, not the page 1 in the print control entry, so finding this file depends on the
  // page being settled first.
  test::WriteFile("FORMS/dat/N95SCHC3.IA1", "1,\"N\",222\n2,\"N\",1759\n3,\"C\",1349\n4,\"N\",217\n");
  // The first record is the field count and the rest describe fields. The comma inside "a, b" must
  // not split the item, and the count of 2 stands although one field follows.
  test::WriteFile("FORMS/dat/N95SCHC3.Idt", "2\n1,2,10,\"N\",\"a, b\",0,\"x\",\"y\",4,\"z\",0\n");
  EXPECT_EQ(Run(), "I00Prep9.exe");
  EXPECT_EQ(m->cb.FormPage, 3);
  EXPECT_EQ(m->cb.JobValueA, 1);
  EXPECT_EQ(m->cb.PrintCtl(1).Page(), 3);
  EXPECT_EQ(m->cb.ProgramId, "PREPFED");
  ASSERT_EQ(m->cb.FormFieldCount, 2);
  EXPECT_EQ(m->cb.FormFieldText(1), "a, b");
  EXPECT_EQ(m->cb.FormFieldIntD(1), 4);
  EXPECT_EQ(m->cb.FormFieldTextD(1), "z");
  EXPECT_EQ(m->cb.FormFieldText(2), "") << "the list ends before field 2";
  // 19,500 - 2,000 + 200 - (50 + 300 + 4,000) = 13,350 tentative profit, less 2,620 for the home office
  EXPECT_EQ(m->cb.FormLines(1), "10730");
  EXPECT_EQ(m->cb.FormLines(2), "2620");
  // The net profit is kept per copy as well, in slot 1802 for copy 2.
  EXPECT_EQ(A(1802), Dollars(10730));
  EXPECT_EQ(A(2702), Currency()) << "799 not set clears the copy's slot";
  // Field 2080 holds 101: 51 goes here and the other 50 is the first amount in the deductions
  // traced above.
  EXPECT_EQ(A(217), Dollars(51));
  EXPECT_EQ(m->cb.FormInstance, 2);
}

// Copy 2 goes on page 3 when slot 1115 or 1116 names it, else on page 1; a page 2 is left as it is.
TEST_F(ScheduleCPage, PageOfTheCopy) {
  struct Case {
    int16_t page;
    int slot1115, slot1116;
    int16_t chosen;
    int16_t valueA;
  };
  // In the second row slot 1115 names copy 7, so copy 2 moves back from page 3 to page 1.
  // JobValueA is 1 when page 3 is chosen and 2 when page 1 is; page 2 keeps the job's own value,
  // 5.
  const Case kCases[] = {
      {1, 0, 2, 3, 1},
      {3, 7, 0, 1, 2},
      {1, 0, 0, 1, 2},
      {2, 2, 2, 2, 5},
  };
  for (const Case& c : kCases) {
    // A run stores the chosen page in the same entry, so page, value and slots are set again
    // before each case.
    m->cb.PrintCtl(1).SetPage(c.page);
    m->cb.PrintJobs(1).SetValueAt93(5);
    m->cb.AmountsArray(1115) = Dollars(c.slot1115);
    m->cb.AmountsArray(1116) = Dollars(c.slot1116);
    const std::string what = "page " + std::to_string(c.page) + " slots " + std::to_string(c.slot1115) +
                             ", " + std::to_string(c.slot1116);
    EXPECT_EQ(Run(), "I00Prep9.exe") << what;
    EXPECT_EQ(m->cb.FormPage, c.chosen) << what;
    EXPECT_EQ(m->cb.PrintCtl(1).Page(), c.chosen) << what;
    EXPECT_EQ(m->cb.JobValueA, c.valueA) << what;
    const std::string list = "N95SCHC" + std::to_string(c.chosen) + ".Idt";
    EXPECT_TRUE(m->cb.FormFieldListName.ends_with(list)) << what << ": " << m->cb.FormFieldListName;
  }
}

TEST_F(ScheduleCPage, HandOverRule) {
  struct Case {
    const char* what;
    bool saved;
    bool stagePresent;
    int16_t nextStage;
    std::string expected;
  };
  // The stage runs when it is present, its number is positive and no saved copy exists; the other
  // three rows each break one of these conditions and go to "NATFORMS".
  const Case kCases[] = {{"stage present", false, true, 9, "I00Prep9.exe"},
                         {"saved copy", true, true, 9, "NATFORMS"},
                         {"stage missing", false, false, 9, "NATFORMS"},
                         {"negative stage", false, true, -9, "NATFORMS"}};
  for (const Case& c : kCases) {
    std::filesystem::remove_all("PGM");
    if (c.saved) {
      std::filesystem::create_directories("PGM/prt/vforms");
      // A saved page has the name of the form and page, with the copy number in three digits as
      // its extension.
      test::WriteFile("PGM/prt/vforms/N95SCHC3.002", "one, \"two\"\nsecond\n");
    }
    m->rt.SetProgramAbsent("I00PREP9", !c.stagePresent);
    m->cb.PrintQueue(3).SetNextStage(c.nextStage);
    // An impossible result as a marker: it survives when a saved copy is used and is overwritten
    // by 10,730 when the copy is recomputed.
    m->cb.AmountsArray(1802) = Dollars(-1);
    EXPECT_EQ(Run(), c.expected) << c.what;
    if (c.saved) {
      EXPECT_EQ(m->cb.FormFieldCount, 64);
      // Saved lines are taken whole, so commas and quotes stay in the text.
      EXPECT_EQ(m->cb.FormLines(1), "one, \"two\"");
      EXPECT_EQ(m->cb.FormLines(2), "second");
      EXPECT_EQ(m->cb.FormLines(3), "");
      EXPECT_EQ(A(1802), Dollars(-1)) << "nothing recomputed from a saved copy";
    } else {
      EXPECT_EQ(A(1802), Dollars(10730)) << c.what;
    }
  }
}

TEST_F(ScheduleCPage, ErrorRetriedOrEndedInBatch) {
  std::filesystem::create_directories("FORMS/dat");
  // The record lacks its third item, so loading the assignments fails during the run and brings up
  // the error prompt.
  test::WriteFile("FORMS/dat/N95SCHC3.IA1", "1,\"N\"\n");
  m->cb.PrintCtl(1).SetOutputOpenFlag(1, -1);
  Keys("Esc");
  EXPECT_EQ(Run(), "BATCH");
  EXPECT_EQ(m->cb.RunMode, 10);
  // The output flag was set to -1 above; ending the run from the prompt must also reset it.
  EXPECT_EQ(m->cb.PrintCtl(1).OutputOpenFlag(1), 0);

  // Enter runs the failing step again, which fails again; Esc then ends the run
  Keys("Enter Esc");
  // The first run left mode 10 behind, so it is reset; otherwise the check for 10 below would pass
  // without the second run doing anything.
  m->cb.RunMode = 0;
  EXPECT_EQ(Run(), "BATCH");
  EXPECT_EQ(m->cb.RunMode, 10);
}

}  // namespace
}  // namespace taxsuite
