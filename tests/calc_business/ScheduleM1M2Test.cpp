/*
 * Runs the Schedule M-1 and M-2 computations on small partnership returns and compares the amount
 * slots with figures worked out by hand. The M-1 test computes a Schedule K first, because M-1
 * works back from its total in slot 30. The M-2 test puts the book income in slot 61 and the
 * partners' totals in their slots itself, so its figures do not depend on the M-1 code. Each table
 * row starts a new return, so no row sees another's entries.
 */
#include <gtest/gtest.h>

#include <string>

#include "StageReturn.h"
#include "calc_business/PCOMP05.h"
#include "calc_business/PCOMP06.h"
#include "calc_business/PCOMP07.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

class ScheduleM : public test::StageReturnTest {
 protected:
  // Schedule K with an income total of 72,750 (slot 30), guaranteed payments of 12,000 (slot 23) and a
  // section 179 deduction of 2,500 (slot 25 from slot 352).
  void ScheduleK() {
    Fresh();
    // Fresh leaves the return type unset, so it has to follow that call.
    M().cb.ReturnTypeLetter = "P";
    A(12) = rt::Currency::FromInt(60000);
    Set("D12", "12000");
    A(352) = rt::Currency::FromInt(2500);
    Set("D43", "750");
    PCOMP05::ComputeScheduleK1065(M());
    // 60,000 + 12,000 - 2,500 - 750
    ASSERT_EQ(A(30), rt::Currency::FromInt(68750));
  }
};

TEST_F(ScheduleM, M1WorksBackFromScheduleK) {
  struct Case {
    const char* what;
    const char *d147, *d149;
    int64_t s62, s63, s64, s61;
  };
  // Line 4 = D148 2,000 + slot 63 + D150 300; line 8 = (D81 400 + D151 600) + (D152 700 + 2,500 + D154 50);
  // line 5 = 68,750 + 4,250 = 73,000; line 1 = line 5 - line 4 - line 3 - D146 1,500.
  const Case kCases[] = {
      {"defaults: guaranteed payments of Schedule K, half the meals", "", "", 12000, 501, 2801, 56699},
      {"an entered 0 for guaranteed payments", "0", "", 0, 501, 2801, 68699},
      {"entered travel and entertainment", "", "800", 12000, 800, 3100, 56400},
  };
  for (const Case& c : kCases) {
    ScheduleK();
    // The entries must come after ScheduleK, which replaces the whole return and would drop them.
    // Half of 1,001 is 500.50, which the schedule rounds up to 501.
    Set("D46", "1001");
    Set("D147", c.d147);
    Set("D149", c.d149);
    Set("D148", "2000");
    Set("D150", "300");
    Set("D81", "400");
    Set("D151", "600");
    Set("D152", "700");
    Set("D154", "50");
    Set("D146", "1500");
    PCOMP06::ComputeScheduleM1Form1065(M());
    // Slot 363 stays 501 even in the row where an entered D149 of 800 takes its place in slot 63.
    const std::pair<int, int64_t> kSlots[] = {{363, 501},  {364, 2500}, {62, c.s62}, {63, c.s63},
                                              {64, c.s64}, {66, 1000},  {67, 2500},  {68, 3250},
                                              {69, 4250},  {65, 73000}, {61, c.s61}};
    for (const auto& [slot, amount] : kSlots) {
      EXPECT_EQ(A(slot), rt::Currency::FromInt(amount))
          << c.what << ": slot " << slot << " got " << rt::Str(A(slot));
    }
    // The schedule closes: line 5 less line 8 is line 9, Schedule K's total; lines 1 to 4 make line 5.
    EXPECT_EQ(A(65) - A(69), A(30)) << c.what;
    EXPECT_EQ(A(61) + rt::Currency::FromInt(1500) + A(62) + A(64), A(65)) << c.what;
  }
}

TEST_F(ScheduleM, M2CapitalAccounts) {
  struct Case {
    const char* what;
    const char *a87, *a88, *d155, *d156, *d158, *d159;
    int64_t s371, s70, s372, s373, s71, s72, s73;
  };
  // Net income per books 60,699, other increases D157 300, other decreases D160 200, D138 5,000; the
  // partners' totals: beginning 40,000, money 20,000 + 10,000, property 1,000 + 500.
  const Case kCases[] = {
      {"the partners' beginning capital and distributions", "Y", "", "", "9999", "", "",  //
       40000, 5000, 30000, 1500, 105999, 31700, 74299},
      {"entered capital and contributions; A88 takes the partners' distributions", "", "Y", "6000", "9999",
       "1", "2",  //
       9999, 6000, 30000, 1500, 76998, 31700, 45298},
      {"entered distributions", "", "", "", "9999", "25000", "0",  //
       9999, 5000, 25000, 0, 75998, 25200, 50798},
  };
  for (const Case& c : kCases) {
    Fresh();
    M().cb.ReturnTypeLetter = "P";
    A(61) = rt::Currency::FromInt(60699);
    A(512) = rt::Currency::FromInt(40000);
    A(782) = rt::Currency::FromInt(20000);
    A(790) = rt::Currency::FromInt(10000);
    A(783) = rt::Currency::FromInt(1000);
    A(791) = rt::Currency::FromInt(500);
    Set("D138", "5000");
    Set("D157", "300");
    Set("D160", "200");
    // With A87 set, the 9,999 in D156 gives way to slot 512's 40,000; without it the entry stands.
    Set("A87", c.a87);
    Set("A88", c.a88);
    Set("D155", c.d155);
    Set("D156", c.d156);
    // Blank entries fall back on the partners' totals, while an entered "0" counts as zero: the
    // last row has 25,000 + 0 + 200 = 25,200 in slot 72.
    Set("D158", c.d158);
    Set("D159", c.d159);
    PCOMP07::ComputeScheduleM2Form1065(M());
    const std::pair<int, int64_t> kSlots[] = {{371, c.s371}, {70, c.s70}, {372, c.s372}, {373, c.s373},
                                              {71, c.s71},   {72, c.s72}, {73, c.s73}};
    for (const auto& [slot, amount] : kSlots) {
      EXPECT_EQ(A(slot), rt::Currency::FromInt(amount))
          << c.what << ": slot " << slot << " got " << rt::Str(A(slot));
    }
  }
}

}  // namespace
}  // namespace taxsuite
