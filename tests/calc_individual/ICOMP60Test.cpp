/*
 * Checks the path from adjusted gross income in slot 31 through deductions and exemptions to
 * taxable income in slot 43, the parallel alternative computation from slot 1155 to slot 402, and
 * the codes in slots 2640 and 2641. The tests share one fixture with a plain baseline return;
 * table rows change a few fields, run the computation and compare slots. Loops call SetUp again
 * before each row, so that no flag or amount of an earlier row remains. A few tests instead run
 * twice on the same return, to show that results are recomputed or cleared.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP60.h"

namespace taxsuite {
namespace {

using test::Cents;
using test::Dollars;
using test::Show;

// A return with adjusted gross income 50,000, one exemption and no itemized deductions.
struct Deductions : test::TaxReturn {
  // The expected values rest on this baseline: status 1 gives a standard deduction of 3,900, and
  // the single exemption in slot 2 is worth 2,500 unless a test changes the amount. The base
  // set-up has to come first, since the amounts are stored in the return it prepares.
  void SetUp() override {
    test::TaxReturn::SetUp();
    Status(1);
    A(31) = Dollars(50000);
    A(2) = Dollars(1);
  }
  void Run() { ICOMP60::ComputeDeductionsAndExemptions(*m); }
};

// The ages and flags are input; boxes is the count expected in slot 37, and standard the amount
// expected in slot 38 and, with nothing itemized, also in slot 40.
struct BoxCase {
  int16_t status;
  int16_t taxpayerAge;
  int16_t spouseAge;
  bool taxpayerBlind;
  bool spouseBlind;
  bool spouseCounts;  // class-A field 159
  int boxes;
  int standard;
};

// Age 65 already earns a box while 64 does not, and blindness earns another. The addition depends
// on the status: the two rows of status 2 differ by two boxes and 1,500, so a box is worth 750
// there against 950 for a single return. Status 3 likewise goes from 3,275 to 4,775 once the two
// spouse boxes count.
const BoxCase kBoxes[] = {
    {1, 66, 0, true, false, false, 2, 5800},  // 3,900 + 2 x 950
    {1, 64, 0, false, false, false, 0, 3900},
    {1, 40, 70, false, true, false, 0, 3900},  // a single return has no spouse boxes
    {2, 65, 70, false, false, false, 2, 8050},
    {2, 65, 70, true, true, false, 4, 9550},
    {3, 40, 70, false, true, false, 0, 3275},  // the spouse's boxes need field 159
    {3, 40, 70, false, true, true, 2, 4775},
    {4, 65, 0, false, false, false, 1, 6700},
    {5, 65, 0, false, false, false, 1, 7300},
};

TEST_F(Deductions, StandardDeductionWithAgeAndBlindness) {
  for (const BoxCase& c : kBoxes) {
    // Flags are only ever set to "Y" below, never blanked, so without a fresh return the blindness
    // of one row would add boxes to the next.
    SetUp();
    Status(c.status);
    m->cb.PersonAges(1) = c.taxpayerAge;
    m->cb.PersonAges(2) = c.spouseAge;
    if (c.taxpayerBlind) SetA(3, "Y");
    if (c.spouseBlind) SetA(8, "Y");
    if (c.spouseCounts) SetA(159, "Y");
    Run();
    EXPECT_EQ(A(37), Dollars(c.boxes))
        << "status " << c.status << ", ages " << c.taxpayerAge << "/" << c.spouseAge;
    EXPECT_EQ(A(38), Dollars(c.standard)) << "status " << c.status << ": got" << Show(A(38));
    EXPECT_EQ(A(40), Dollars(c.standard)) << "status " << c.status;
  }
}

// Either flag, A5 or A10, limits the basic deduction to earned income, with 650 as the least and
// the normal deduction as the most. The age addition comes on top of the limited amount: 2,000 +
// 950 = 2,950 in the last row.
TEST_F(Deductions, DependantsStandardDeductionIsLimitedToEarnedIncome) {
  struct Case {
    int flagField;  // 5 or 10
    int16_t age;
    int wages;
    int standard;
  };
  const Case kCases[] = {
      {5, 15, 400, 650},     // the minimum
      {5, 15, 5000, 3900},   // earned income above the deduction
      {10, 66, 2000, 2950},  // limited to 2,000, then the age addition
  };
  for (const Case& c : kCases) {
    SetUp();
    m->cb.PersonAges(1) = c.age;
    SetA(c.flagField, "Y");
    A(3) = Dollars(c.wages);
    Run();
    EXPECT_EQ(A(38), Dollars(c.standard))
        << "field " << c.flagField << ", wages " << c.wages << ": got" << Show(A(38));
  }

  // earned = 1,000 + 500 - 200 + 100 + 10 + 20 + 30 + 40 + C131; C132 does not count when A122 is "N"
  SetUp();
  // The sum comes to 1,800, which lies between the minimum of 650 and the full 3,900, so neither
  // limit can hide a wrong or missing term. Counting C132 as well would give 1,850.
  SetA(5, "Y");
  A(3) = Dollars(1000);
  A(8) = Dollars(500);
  A(25) = Dollars(200);
  A(17) = Dollars(100);
  m->cb.PersonAmounts(59) = Dollars(10);
  m->cb.PersonAmounts(60) = Dollars(20);
  m->cb.PersonAmounts(65) = Dollars(30);
  m->cb.PersonAmounts(66) = Dollars(40);
  SetC(131, "300");
  SetC(132, "50");
  SetA(122, "N");
  Run();
  EXPECT_EQ(A(38), Dollars(1800)) << "got" << Show(A(38));
}

// With both choices blank the larger deduction is taken. A596 overrides the amounts: "I" takes
// 3,000 itemized over 3,900, and "S" takes the standard deduction over 5,000. On a separate return
// A156 decides in the same way, "Y" for itemized and "N" for standard, but the row with "S" and
// "Y" shows that A596 goes first.
TEST_F(Deductions, ChoiceBetweenItemizedAndStandard) {
  struct Case {
    int16_t status;
    int itemized;
    const char* choice;          // A596
    const char* spouseItemizes;  // A156
    int taken;
  };
  const Case kCases[] = {
      {1, 5000, "", "", 5000},  {1, 3900, "", "", 3900},   {1, 3000, "", "", 3900},
      {1, 3000, "I", "", 3000}, {1, 5000, "S", "", 3900},  {3, 1000, "", "Y", 1000},
      {3, 5000, "", "N", 3275}, {3, 5000, "S", "Y", 3275}, {3, 5000, "", "", 5000},
  };
  for (const Case& c : kCases) {
    SetUp();
    Status(c.status);
    A(178) = Dollars(c.itemized);
    SetA(596, c.choice);
    SetA(156, c.spouseItemizes);
    Run();
    EXPECT_EQ(A(39), Dollars(c.itemized));
    EXPECT_EQ(A(40), Dollars(c.taken))
        << "status " << c.status << ", itemized " << c.itemized << ", A596 \"" << c.choice << "\", A156 \""
        << c.spouseItemizes << "\": got" << Show(A(40));
    // Slot 41 is income less the deduction taken, and slot 43 also takes off the exemption of
    // 2,500. With 5,000 taken they are 45,000 and 42,500.
    EXPECT_EQ(A(41), Dollars(50000 - c.taken));
    EXPECT_EQ(A(43), Dollars(50000 - c.taken - 2500));
  }
}

// Slot 41 may go negative, here 3,000 - 3,900 = -900, and is kept that way; only slot 43 stops at
// zero.
TEST_F(Deductions, DeductionAboveIncomeLeavesNoTaxableIncome) {
  A(31) = Dollars(3000);
  Run();
  EXPECT_EQ(A(36), Dollars(3000));
  EXPECT_EQ(A(41), Dollars(-900));
  EXPECT_EQ(A(43), Dollars(0));
}

// The full amount before any reduction is count times exemptionAmount; expected is what remains of
// it in slot 42.
struct PhaseOutCase {
  int16_t status;
  int income;
  int count;
  int exemptionAmount;
  int expected;
};

// 2 percent off for each 2,500 (1,250 separately) or part of it above the threshold; nothing past 122,500
// (61,250) above it.
const PhaseOutCase kPhaseOut[] = {
    {1, 114700, 1, 2500, 2500}, {1, 114701, 1, 2500, 2450}, {1, 237200, 1, 2500, 50},
    {1, 237201, 1, 2500, 0},    {3, 86025, 1, 2500, 2500},  {3, 86026, 1, 2500, 2450},
    {3, 147275, 1, 2500, 50},   {3, 147276, 1, 2500, 0},    {4, 143350, 1, 2500, 2500},
    {4, 143351, 1, 2500, 2450}, {4, 265850, 1, 2500, 50},   {4, 265851, 1, 2500, 0},
    {2, 172050, 2, 2500, 5000}, {2, 172051, 2, 2500, 4900}, {2, 294550, 2, 2500, 100},
    {2, 294551, 2, 2500, 0},    {5, 172051, 2, 2500, 4900}, {5, 294551, 2, 2500, 0},
    {1, 119701, 3, 2500, 7050},  // 5,001 over: 3 steps, 6 % of 7,500
    {1, 114701, 1, 2525, 2474},  // 2 % of 2,525 is 50.50, rounded up
};

// The rows stand in pairs on either side of a limit. For status 1, 114,701 is one dollar over and
// already costs a whole step, 2 percent of 2,500 = 50. At 237,200 the excess of 122,500 makes 49
// steps or 98 percent, leaving 50, and one more dollar leaves nothing.
TEST_F(Deductions, ExemptionPhaseOut) {
  for (const PhaseOutCase& c : kPhaseOut) {
    SetUp();
    Status(c.status);
    A(31) = Dollars(c.income);
    A(2) = Dollars(c.count);
    m->cb.ExemptionAmount = Dollars(c.exemptionAmount);
    Run();
    EXPECT_EQ(A(42), Dollars(c.expected)) << "status " << c.status << ", income " << c.income << ", "
                                          << c.count << " x " << c.exemptionAmount << ": got" << Show(A(42));
    // A plain difference is enough here because the incomes in the table are far above the
    // deductions, so the zero floor of slot 43 never comes into play.
    EXPECT_EQ(A(43), A(41) - A(42));
  }
}

// storedCode is expected in slot 1149, and personal in both slot 2630 and slot 432, which agree as
// long as no further exemptions are entered.
struct AlternativeCodeCase {
  const char* code;  // A610
  int16_t status;
  int storedCode;
  int personal;
};

// A blank, "0", "7" or a letter falls back to code 1. Code 3 gives one personal exemption on a
// separate return but two with status 2, while code 4 gives two even with status 1. The "0" row
// has status 2 and still one exemption, so the fallback does not take its count from the status.
const AlternativeCodeCase kCodes[] = {
    {"1", 1, 1, 1}, {"2", 1, 2, 1}, {"3", 3, 3, 1}, {"3", 2, 3, 2}, {"4", 1, 4, 2}, {"5", 1, 5, 1},
    {"6", 1, 6, 1}, {"7", 1, 1, 1}, {"X", 1, 1, 1}, {"", 1, 1, 1},  {"0", 2, 1, 1},
};

// Slots 1155 and 1207 are copied to 1156 and 1157, and their difference, 40,000, goes to slot 400.
// Two personal exemptions then leave 40,000 - 5,000 = 35,000 in slot 402.
TEST_F(Deductions, AlternativeStatusCodeAndPersonalExemptions) {
  for (const AlternativeCodeCase& c : kCodes) {
    SetUp();
    Status(c.status);
    SetA(610, c.code);
    A(1155) = Dollars(50000);
    A(1207) = Dollars(10000);
    Run();
    EXPECT_EQ(A(1149), Dollars(c.storedCode)) << "A610 \"" << c.code << "\", status " << c.status;
    EXPECT_EQ(A(2630), Dollars(c.personal)) << "A610 \"" << c.code << "\", status " << c.status;
    EXPECT_EQ(A(432), Dollars(c.personal));
    EXPECT_EQ(A(401), Dollars(c.personal * 2500));
    EXPECT_EQ(A(1156), Dollars(50000));
    EXPECT_EQ(A(1157), Dollars(10000));
    EXPECT_EQ(A(400), Dollars(40000));
    EXPECT_EQ(A(402), Dollars(40000 - c.personal * 2500));
  }
}

// One personal exemption and the entries 2, 1 and 1 make 5, worth 12,500. The later steps build on
// the same return, so their order matters.
TEST_F(Deductions, AlternativeStatusCountsAndTheDependant) {
  SetA(610, "2");
  SetB(4, "2");
  SetB(5, "1");
  SetB(6, "1");
  A(1155) = Dollars(50000);
  Run();
  EXPECT_EQ(A(432), Dollars(5));
  EXPECT_EQ(A(401), Dollars(12500));
  EXPECT_EQ(A(402), Dollars(37500));

  // The counts in B4 to B6 are still entered, yet slot 432 drops to 0: the flag removes those
  // exemptions along with the personal one.
  SetA(5, "Y");
  Run();
  EXPECT_EQ(A(2630), Dollars(0));
  EXPECT_EQ(A(432), Dollars(0));
  EXPECT_EQ(A(401), Dollars(0));
  EXPECT_EQ(A(402), Dollars(50000));

  // itemized deductions above the income
  A(1207) = Dollars(60000);
  Run();
  EXPECT_EQ(A(400), Dollars(0));
  EXPECT_EQ(A(402), Dollars(0));
}

// excess is the income above the threshold; steps, percentage and reduction are the worksheet
// lines that follow from it, and exemptions is what is left.
struct AlternativePhaseOutCase {
  const char* code;
  int income;
  int excess;
  int steps;
  rt::Currency percentage;
  int reduction;
  int exemptions;
};

// Codes 4 and 5 count steps of 1,250, the others here steps of 2,500. For code 4, 61,250 / 1,250 =
// 49 steps, and 98 percent of 5,000 is 4,900. Past the range, at 237,201, the steps, percentage
// and reduction stay 0 although the exemptions are 0 too, so the remainder cannot be worked out
// from those lines.
const AlternativePhaseOutCase kAltPhaseOut[] = {
    {"", 114701, 1, 1, Cents(2), 50, 2450},         {"1", 237200, 122500, 49, Cents(98), 2450, 50},
    {"1", 237201, 122501, 0, Cents(0), 0, 0},       {"5", 86026, 1, 1, Cents(2), 50, 2450},
    {"4", 147275, 61250, 49, Cents(98), 4900, 100},  // two personal exemptions
    {"6", 172051, 1, 1, Cents(2), 50, 2450},
};

TEST_F(Deductions, AlternativeStatusPhaseOutWorksheet) {
  for (const AlternativePhaseOutCase& c : kAltPhaseOut) {
    SetUp();
    SetA(610, c.code);
    A(1155) = Dollars(c.income);
    Run();
    // Code 4 is the only one in this table with two personal exemptions. For the blank code,
    // code[0] reads the terminating null and gives one.
    int before = (c.code[0] == '4' ? 2 : 1) * 2500;
    const char* code = c.code;
    EXPECT_EQ(A(699), Dollars(before)) << "code \"" << code << "\", income " << c.income;
    EXPECT_EQ(A(705), Dollars(c.income)) << "code \"" << code << "\"";
    // The threshold is not in the table but follows from it: 114,701 - 1 = 114,700.
    EXPECT_EQ(A(706), Dollars(c.income - c.excess)) << "code \"" << code << "\"";
    EXPECT_EQ(A(707), Dollars(c.excess)) << "code \"" << code << "\"";
    EXPECT_EQ(A(708), Dollars(c.steps)) << "code \"" << code << "\", income " << c.income;
    EXPECT_EQ(A(709), c.percentage) << "code \"" << code << "\": got" << Show(A(709));
    EXPECT_EQ(A(2627), Dollars(c.reduction)) << "code \"" << code << "\", income " << c.income;
    EXPECT_EQ(A(2628), Dollars(c.exemptions)) << "code \"" << code << "\"";
    EXPECT_EQ(A(401), Dollars(c.exemptions)) << "code \"" << code << "\", income " << c.income;
    EXPECT_EQ(A(402), Dollars(c.income) - Dollars(c.exemptions));
  }

  // a second run below the threshold clears the worksheet of the first
  A(1155) = Dollars(50000);
  // This goes on with the return of the last row, whose worksheet slots are still filled; at
  // 50,000 they must return to 0 while the full exemption of 2,500 is allowed.
  Run();
  for (int slot : {699, 705, 706, 707, 708, 709, 2627, 2628})
    EXPECT_EQ(A(slot), Dollars(0)) << "slot " << slot;
  EXPECT_EQ(A(401), Dollars(2500));
}

// employee is a currency rather than whole dollars so that the rows with 40 and 60 cents can test
// the rounding. Where two numbers are given, the first is the taxpayer's slot or field and the
// second the spouse's.
struct Form2106Case {
  const char* what;
  rt::Currency employee;  // 3815 / 3816
  int other;              // 480 / 490
  bool itemizes;
  const char* answer;   // A191 / A212
  const char* code;     // A192 / A213
  const char* vehicle;  // A205 / A226
  const char* flag;     // A971 / A973
  const char* entry;    // C327 / C367
  int vehicleAmount;    // 471 / 481
  int businessAmount;   // 493 / 527
  int expected;
};

// Expenses alone give 2. A vehicle amount turns that into 1, unless the vehicle answer is "Y" and
// the business amount equals the whole. Other expenses count only with code A or H or when
// itemizing. The entry " X" leaves the result at 2, so a leading blank makes the entry count as
// empty.
const Form2106Case kForm2106[] = {
    {"nothing", Dollars(0), 0, false, "", "", "", "", "", 0, 0, 0},
    {"expenses, no vehicle", Dollars(100), 0, false, "", "", "", "", "", 0, 0, 2},
    {"expenses and a vehicle", Dollars(100), 0, false, "", "", "", "", "", 500, 0, 1},
    {"vehicle all business", Dollars(100), 0, false, "", "", "Y", "", "", 500, 500, 2},
    {"vehicle partly business", Dollars(100), 0, false, "", "", "Y", "", "", 500, 400, 1},
    {"answer Y with code R", Dollars(0), 0, false, "Y", "R", "", "", "", 0, 0, 1},
    {"other expenses with code A", Dollars(0), 100, false, "", "A", "", "", "", 0, 0, 2},
    {"other expenses with code H", Dollars(0), 100, false, "", "H", "", "", "", 0, 0, 2},
    {"other expenses, itemizing", Dollars(0), 100, true, "", "", "", "", "", 0, 0, 2},
    {"other expenses alone", Dollars(0), 100, false, "", "", "", "", "", 0, 0, 0},
    {"code A without other expenses", Dollars(0), 0, false, "", "A", "", "", "", 0, 0, 0},
    {"40 cents of expenses is 0", Cents(40), 0, false, "", "", "", "", "", 0, 0, 0},
    {"60 cents of expenses is 1", Cents(60), 0, false, "", "", "", "", "", 0, 0, 2},
    {"flag field", Dollars(100), 0, false, "", "", "", "Y", "", 0, 0, 1},
    {"entry field", Dollars(100), 0, false, "", "", "", "", "X", 0, 0, 1},
    {"entry field behind a blank", Dollars(100), 0, false, "", "", "", "", " X", 0, 0, 2},
};

// These members hold slot and field numbers, not amounts, which lets the same cases run for both
// persons.
struct Person2106 {
  const char* who;
  int employee, other, answer, code, vehicle, flag, entry, vehicleAmount, businessAmount, result;
};

const Person2106 kPeople[] = {
    {"taxpayer", 3815, 480, 191, 192, 205, 971, 327, 471, 493, 2640},
    {"spouse", 3816, 490, 212, 213, 226, 973, 367, 481, 527, 2641},
};

TEST_F(Deductions, Form2106Codes) {
  for (const Person2106& p : kPeople) {
    for (const Form2106Case& c : kForm2106) {
      SetUp();
      A(p.employee) = c.employee;
      A(p.other) = Dollars(c.other);
      // 20,000 is well above the standard deduction of 3,900, so itemized deductions are the ones
      // taken.
      if (c.itemizes) A(178) = Dollars(20000);
      SetA(p.answer, c.answer);
      SetA(p.code, c.code);
      SetA(p.vehicle, c.vehicle);
      SetA(p.flag, c.flag);
      SetC(p.entry, c.entry);
      A(p.vehicleAmount) = Dollars(c.vehicleAmount);
      A(p.businessAmount) = Dollars(c.businessAmount);
      Run();
      EXPECT_EQ(A(p.result), Dollars(c.expected)) << p.who << ", " << c.what << ": got" << Show(A(p.result));
      // The person without input must stay at 0, which would fail if a slot or field of one person
      // were read for the other.
      int other = p.result == 2640 ? 2641 : 2640;
      EXPECT_EQ(A(other), Dollars(0)) << p.who << ", " << c.what << ": the other person's code";
    }
  }
}

}  // namespace
}  // namespace taxsuite
