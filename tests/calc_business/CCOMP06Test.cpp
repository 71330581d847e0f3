/*
 * Checks page 1 of the corporation return, where CCOMP06::ComputePage1Form1120 goes from receipts
 * through deductions, the contribution limit and the dividend deduction to taxable income in slot
 * 20. The inputs are entry fields, flags and slots that other forms have filled. Where dividends
 * matter, CCOMP01::ComputeScheduleC1120 has to run first, because page 1 works from its slots.
 * Page 1 also writes back into entry fields and list records, so it is run twice on one return to
 * show that nothing adds up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StageReturn.h"
#include "calc_business/CCOMP01.h"
#include "calc_business/CCOMP06.h"

namespace taxsuite {
namespace {

using test::Amount;

class Page1Form1120 : public test::CorpReturnTest {
 protected:
  // Bytes of list record n.
  std::string Record(int n) {
    // Records are 150 bytes long and counted from 1, so record 2 starts at byte 150.
    return test::ReadFile("TEST.OVF").substr(static_cast<std::size_t>(n - 1) * 150, 150);
  }
};

TEST_F(Page1Form1120, IncomeDeductionsAndTaxableIncome) {
  A(2) = rt::Currency::FromInt(58000);  // cost of goods sold, from Schedule A
  A(114) = rt::Currency::FromInt(3000);
  A(642) = rt::Currency::FromInt(1500);
  A(50) = rt::Currency::FromInt(40000);  // officers' compensation worksheet
  A(914) = rt::Currency::FromInt(5000);
  A(806) = rt::Currency::FromInt(1000);
  A(401) = rt::Currency::FromInt(1000);
  A(334) = rt::Currency::FromInt(500);
  SetD(3, "200000");
  SetD(4, "2000");
  SetD(5, "1000");
  SetD(10, "2000");
  SetD(360, "1001");  // 40 percent of recoveries, 400.4, rounds to 400
  SetD(11, "10000");
  SetD(12, "500");
  SetD(15, "3000");
  SetD(16, "1200");
  SetD(17, "9000");
  SetD(20, "2500");
  SetD(21, "100");
  SetD(22, "200");
  SetD(25, "1001");  // half is 500.5: 501
  SetA(54, "Y");
  SetA(136, "Y");

  // Page 1 stores amounts in fields 14, 26 and 176 and in two lists. The second pass must find
  // these and replace them, not take them as further entries.
  for (int run = 1; run <= 2; ++run) {
    CCOMP06::ComputePage1Form1120(M());
    // 200,000 - 2,000 = 198,000, and less the 58,000 cost of goods sold 140,000. With 3,000, 1,500
    // and the 1,000 of field 5, total income is 145,500.
    EXPECT_EQ(A(1), rt::Currency::FromInt(198000));
    EXPECT_EQ(A(2), rt::Currency::FromInt(58000)) << "kept";
    EXPECT_EQ(A(3), rt::Currency::FromInt(140000));
    EXPECT_EQ(A(5), rt::Currency::FromInt(3000));
    EXPECT_EQ(A(6), rt::Currency::FromInt(1500));
    EXPECT_EQ(A(7), rt::Currency::FromInt(145500));
    EXPECT_EQ(A(8), rt::Currency::FromInt(40000)) << "field 9 blank: the worksheet";
    // 2,000 less the 400 recovered.
    EXPECT_EQ(A(10), rt::Currency::FromInt(1600));
    EXPECT_EQ(A(11), rt::Currency::FromInt(3000));
    EXPECT_EQ(D(14), "3000");
    EXPECT_EQ(FlagA(8), 'Y');
    // 5,000 from slot 914 and 1,000 from slot 806; less the 2,500 of field 20, slot 14 becomes
    // 3,500.
    EXPECT_EQ(A(13), rt::Currency::FromInt(6000));
    EXPECT_EQ(D(176), "6000");
    EXPECT_EQ(A(14), rt::Currency::FromInt(3500));
    EXPECT_EQ(A(15), rt::Currency::FromInt(501));
    EXPECT_EQ(D(26), "501");
    EXPECT_EQ(FlagA(9), 'Y');
    EXPECT_EQ(A(162), rt::Currency::FromInt(801)) << "slot 15 + fields 21 to 24";
    // Before contributions: 40,000 + 1,600 + 3,000 + 3,500 + 501 + 10,000 + 500 + 1,200 + 100 + 200 = 60,601,
    // so 84,899; less the loss deduction of 1,000, the limit is 8,389.90 rounded: 8,390.
    EXPECT_EQ(A(400), rt::Currency::FromInt(1000));
    // The base of the limit is 84,899 - 1,000 = 83,899.
    EXPECT_EQ(A(910), rt::Currency::FromInt(83899));
    EXPECT_EQ(A(911), rt::Currency::FromInt(8390));
    EXPECT_EQ(A(402), rt::Currency::FromInt(500));
    EXPECT_EQ(A(12), rt::Currency::FromInt(8390)) << "9,000 + 500 cut to the limit";
    // 60,601 + 8,390 = 68,991. Taken from 145,500 this leaves 76,509, and the loss deduction of
    // 1,000 brings taxable income to 75,509.
    EXPECT_EQ(A(16), rt::Currency::FromInt(68991));
    EXPECT_EQ(A(17), rt::Currency::FromInt(76509));
    EXPECT_EQ(A(45), rt::Currency::FromInt(0)) << "no dividends";
    EXPECT_EQ(A(53), rt::Currency::FromInt(0));
    EXPECT_EQ(A(18), rt::Currency::FromInt(0));
    EXPECT_EQ(A(19), rt::Currency::FromInt(1000));
    EXPECT_EQ(A(20), rt::Currency::FromInt(75509));
  }
  // Two runs, one entry each in lists 2 and 3.
  ASSERT_EQ(std::filesystem::file_size("TEST.OVF"), 300u) << "run twice, still one entry per list";
  // From offset 20: one byte for the list number, 30 for the description and 10 for the amount.
  // The second description fills all 30, so its amount follows without a blank.
  EXPECT_EQ(Record(1).substr(20, 41), std::string("\x02") + "State income taxes            3000      ");
  EXPECT_EQ(Record(2).substr(20, 41), std::string("\x03") + "Meals & entertainment expenses501       ");

  // Without the flags: no depreciation, no section 263A deductions.
  SetA(54, "N");
  SetA(136, "N");
  CCOMP06::ComputePage1Form1120(M());
  EXPECT_EQ(A(13), rt::Currency::FromInt(0));
  EXPECT_EQ(D(176), "0");
  // Field 20 still holds 2,500, yet the slot is 0 and not -2,500. Slot 162 is 0 as well, although
  // its fields are still filled.
  EXPECT_EQ(A(14), rt::Currency::FromInt(0));
  EXPECT_EQ(A(162), rt::Currency::FromInt(0));
}

TEST_F(Page1Form1120, ContributionsAreLimitedToTenPercent) {
  struct Case {
    const char* name;
    const char* income;         // field 3, the only income
    const char* contributions;  // field 17
    const char* carryover;      // field 18
    int priorCarryover;         // slot 334
    const char* limitEntered;   // field 19
    int lossCarried;            // slot 401
    const char* limit;          // slot 911
    const char* allowed;        // slot 12
    const char* taxable;        // slot 20
  };
  // The limit is 10 percent of income after the loss deduction, rounded to whole dollars, unless
  // field 19 gives one. A limit below 0 is stored as it is, but allows nothing. The loss deduction
  // lowers income whatever its sign: with -8,000 the base is 20,000 - 8,000 = 12,000, the limit
  // 1,200 and taxable income 20,000 - 1,200 - 8,000 = 10,800.
  const Case kCases[] = {
      {"over the limit", "12345", "2000", "", 0, "", 0, "1235", "1235", "11110"},  // 1,234.5 rounds up
      {"under the limit", "12345", "1000", "", 0, "", 0, "1235", "1000", "11345"},
      {"with the entered carryover", "12345", "1000", "300", 0, "", 0, "1235", "1235", "11110"},
      {"with the prior carryover", "12345", "500", "", 200, "", 0, "1235", "700", "11645"},
      {"entered limit", "12345", "6000", "", 0, "5000", 0, "5000", "5000", "7345"},
      {"negative contributions", "12345", "-50", "", 0, "", 0, "1235", "0", "12345"},
      {"a loss allows none", "-5000", "1000", "", 0, "", 0, "-500", "0", "-5000"},
      {"a limit of 0", "3", "1000", "", 0, "", 0, "0", "0", "3"},
      {"after the loss deduction", "20000", "2000", "", 0, "", -8000, "1200", "1200", "10800"},
  };
  for (const Case& c : kCases) {
    Fresh();
    SetD(3, c.income);
    SetD(17, c.contributions);
    SetD(18, c.carryover);
    SetD(19, c.limitEntered);
    A(334) = rt::Currency::FromInt(c.priorCarryover);
    A(401) = rt::Currency::FromInt(c.lossCarried);
    CCOMP06::ComputePage1Form1120(M());
    EXPECT_EQ(A(911), Amount(c.limit)) << c.name << ": limit, got " << A(911).ToDouble();
    EXPECT_EQ(A(12), Amount(c.allowed)) << c.name << ": allowed, got " << A(12).ToDouble();
    EXPECT_EQ(A(20), Amount(c.taxable)) << c.name << ": taxable income, got " << A(20).ToDouble();
  }
}

TEST_F(Page1Form1120, DividendsReceivedDeductionAndItsLimits) {
  struct Case {
    const char* name;
    const char* seventy;    // field 43, 70 percent
    const char* eighty;     // field 44, 80 percent
    const char* entered;    // field 52, an entered special deduction (also a dividend)
    const char* further;    // field 60
    const char* override_;  // field 51
    const char* expenses;   // field 11
    int income;             // slot 17
    int eightyAllowed;      // slot 887
    int seventyAllowed;     // slot 892
    int deduction;          // slot 45
    int specialTotal;       // slot 53
    int special;            // slot 18
    int taxable;            // slot 20
  };
  // Each group's deduction is capped at its percentage of income, unless the full deductions would
  // produce a loss; then no cap applies. Dividends count as income too, so in the first row slot
  // 17 is 100,000 - 10,000 = 90,000.
  const Case kCases[] = {
      // 80 percent of 90,000 is 72,000, under the 80,000 deduction.
      {"80 percent limit applies", "", "100000", "", "", "", "10000", 90000, 72000, 0, 72000, 72000, 72000,
       18000},
      // 80,000 off 50,000 makes a loss: no limit.
      {"loss exception", "", "100000", "", "", "", "50000", 50000, 80000, 0, 80000, 80000, 80000, -30000},
      // 70 percent of 80,000 is 56,000, under the 70,000 deduction.
      {"70 percent limit applies", "100000", "", "", "", "", "20000", 80000, 0, 56000, 56000, 56000, 56000,
       24000},
      // 80 percent group 40,000 under its limit; the 70 percent group's limit is 70 percent of 90,000 less
      // the 80 percent dividends: 28,000 of its 35,000.
      {"both groups, limited", "50000", "50000", "", "", "", "10000", 90000, 40000, 28000, 68000, 68000,
       68000, 22000},
      // 75,000 off 70,000 makes a loss: both groups in full.
      {"both groups, loss exception", "50000", "50000", "", "", "", "30000", 70000, 40000, 35000, 75000,
       75000, 75000, -5000},
      {"under the 70 percent limit", "10000", "", "", "", "", "", 10000, 0, 7000, 7000, 7000, 7000, 3000},
      // Income before special deductions not above 0: everything, and slot 53 stays 0.
      {"no income", "10000", "", "500", "100", "", "12000", -1500, 0, 0, 7600, 0, 7600, -9100},
      // Net of the entered deductions below 0: everything again.
      {"net below 0", "10000", "", "30000", "", "", "35000", 5000, 0, 7000, 37000, 0, 37000, -32000},
      {"entered deduction", "10000", "", "", "100", "1234", "", 10000, 0, 0, 1234, 1334, 1334, 8666},
      {"no dividends", "", "", "", "100", "", "", 0, 0, 0, 0, 100, 100, -100},
  };
  for (const Case& c : kCases) {
    Fresh();
    SetD(43, c.seventy);
    SetD(44, c.eighty);
    SetD(52, c.entered);
    SetD(60, c.further);
    // An entered override replaces the computed deduction. In "entered deduction" slot 45 holds
    // 1,234 instead of 70 percent of 10,000, the worksheet stays 0, and the 100 of field 60 brings
    // slot 53 to 1,334.
    SetD(51, c.override_);
    SetD(11, c.expenses);
    // Rows that skip the worksheet expect 0 in it, so the old 5s must be cleared there too.
    for (int slot = 882; slot <= 893; ++slot)
      A(slot) = rt::Currency::FromInt(5);  // an earlier run's worksheet
    // This order matters: Schedule C clears slot 45, so running it after page 1 would wipe the
    // deduction.
    CCOMP01::ComputeScheduleC1120(M());
    CCOMP06::ComputePage1Form1120(M());
    EXPECT_EQ(A(17), rt::Currency::FromInt(c.income)) << c.name << ": income, got " << A(17).ToDouble();
    EXPECT_EQ(A(887), rt::Currency::FromInt(c.eightyAllowed)) << c.name << ": 887, got " << A(887).ToDouble();
    EXPECT_EQ(A(892), rt::Currency::FromInt(c.seventyAllowed))
        << c.name << ": 892, got " << A(892).ToDouble();
    EXPECT_EQ(A(45), rt::Currency::FromInt(c.deduction)) << c.name << ": 45, got " << A(45).ToDouble();
    EXPECT_EQ(A(53), rt::Currency::FromInt(c.specialTotal)) << c.name << ": 53, got " << A(53).ToDouble();
    // Slot 18 does not simply copy slot 53. In "no income" slot 53 stays 0, while slot 18 takes
    // 7,000 + 500 + 100 = 7,600 and deepens the loss from -1,500 to -9,100.
    EXPECT_EQ(A(18), rt::Currency::FromInt(c.special)) << c.name << ": 18, got " << A(18).ToDouble();
    EXPECT_EQ(A(20), rt::Currency::FromInt(c.taxable)) << c.name << ": 20, got " << A(20).ToDouble();
  }
}

TEST_F(Page1Form1120, TheDividendWorksheetLines) {
  SetD(43, "50000");
  SetD(44, "50000");
  // Field 53 counts twice: as 1,000 of dividend income and as a deduction of the same amount.
  SetD(53, "1000");  // an entered special deduction
  SetD(11, "9000");
  CCOMP01::ComputeScheduleC1120(M());
  CCOMP06::ComputePage1Form1120(M());
  // Income 101,000 - 9,000 = 92,000; less 1,000 entered: 91,000.
  const int expected[] = {92000, 1000, 91000, 72800, 40000, 40000, 50000, 41000, 28700, 35000, 28700, 68700};
  // 80 percent of 91,000 is 72,800, so the 80 percent group keeps its full 40,000. Taking off that
  // group's 50,000 of dividends leaves 41,000, and 70 percent of it, 28,700, is below the other
  // group's 35,000. The sum is 68,700. The full 75,000 would not make a loss, so the caps hold.
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(A(882 + k), rt::Currency::FromInt(expected[k]))
        << "slot " << 882 + k << ", got " << A(882 + k).ToDouble();
  }
  EXPECT_EQ(A(45), rt::Currency::FromInt(68700));
  // The 68,700 plus the entered 1,000; taxable income is then 22,300.
  EXPECT_EQ(A(53), rt::Currency::FromInt(69700));
  EXPECT_EQ(A(20), rt::Currency::FromInt(92000 - 69700));
}

}  // namespace
}  // namespace taxsuite
