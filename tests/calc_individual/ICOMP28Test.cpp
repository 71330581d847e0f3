#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "DeductionsReturn.h"
#include "calc_individual/ICOMP28.h"

namespace taxsuite {
namespace {

using test::Dollars;

class ICOMP28Test : public test::DeductionsTest {
 protected:
  void Expect(const std::vector<std::pair<int, int64_t>>& slots) {
    for (const auto& [slot, dollars] : slots) EXPECT_EQ(A(slot), Dollars(dollars)) << "slot " << slot;
  }
  // Marks in the Schedule E slots, to see whether anything is moved.
  void MarkScheduleE() {
    A(313) = Dollars(100);
    A(341) = Dollars(1000);
    A(1796) = Dollars(10);
    A(1797) = Dollars(30);
    A(1798) = Dollars(20);
  }
};

// Interest above the investment income: the rest is carried forward, the deduction is line 6.
TEST_F(ICOMP28Test, CarryforwardOfTheInterestAboveTheIncome) {
  SetC(1032, "5000");
  SetC(1033, "1000");
  A(1103) = Dollars(500);  // left by the earlier programs, kept
  A(186) = Dollars(2000);
  A(234) = Dollars(1500);
  A(233) = Dollars(500);
  A(265) = Dollars(800);
  A(247) = Dollars(100);
  SetC(1548, "300");
  A(1123) = Dollars(400);
  A(1105) = Dollars(12345);  // the last run's figures do not stay
  MarkScheduleE();
  ICOMP28::ComputeForm4952(*m);
  Expect({{1100, 0},
          {1101, 5000},
          {1102, 6000},
          {1103, 2500},
          {1104, 2500},
          {1107, 1000},
          {1108, 800},
          {1121, 1000},
          {1122, 800},
          {1111, 200},
          {1097, 300},
          {1112, 3000},
          {1113, 400},
          {1114, 2600},
          {1105, 3400},
          {1106, 2600},
          {1110, 0},
          {1109, 2600}});
  // Nothing goes to Schedule E without investment interest of its activities.
  Expect({{313, 100}, {341, 1000}, {1796, 10}, {1797, 30}, {1798, 20}});
}

// Entered figures replace the computed lines; a net capital gain under the gain gives line 4d 0.
TEST_F(ICOMP28Test, EnteredLinesAndTheNetCapitalGain) {
  A(1099) = Dollars(700);
  A(1098) = Dollars(300);
  SetC(1048, "1500");  // line 1's carried-in interest entered
  SetC(1034, "4000");  // line 4a entered
  A(186) = Dollars(9999);
  A(234) = Dollars(600);
  A(265) = Dollars(800);
  A(247) = Dollars(-300);  // capital gain 800 - 300
  SetC(2087, "250");       // line 5 entered
  A(1123) = Dollars(9999);
  ICOMP28::ComputeForm4952(*m);
  Expect({{1100, 1000},
          {1101, 1500},
          {1102, 1500},
          {1104, 4000},
          {1107, 600},
          {1108, 500},
          {1111, 100},
          {1112, 4100},
          {1113, 250},
          {1114, 3850},
          {1105, 0},
          {1106, 1500},
          // the Schedule E part: what was carried in (700) less the carryforward (0)
          {1110, 700},
          {1109, 800}});
}

// An amount taken off the deduction above it leaves nothing deductible.
TEST_F(ICOMP28Test, ReductionAboveTheDeductionForcesZero) {
  SetC(1032, "5000");
  SetC(1033, "1000");
  A(186) = Dollars(2500);
  A(234) = Dollars(200);
  A(1123) = Dollars(400);
  SetC(1035, "3000");
  ICOMP28::ComputeForm4952(*m);
  // line 6: 2,700 - 400; line 8: 2,300 less 3,000, not below 0
  Expect({{1114, 2300}, {1105, 3700}, {1106, 0}, {1110, 0}, {1109, 0}});
}

// Investment interest of Schedule E activities: the Schedule E part moves to Schedule E.
TEST_F(ICOMP28Test, ScheduleEPartIsPosted) {
  A(1099) = Dollars(2000);
  A(186) = Dollars(5000);
  A(1774) = Dollars(2500);
  MarkScheduleE();
  ICOMP28::ComputeForm4952(*m);
  Expect({{1102, 2000}, {1114, 5000}, {1105, 0}, {1106, 2000}, {1110, 2000}, {1109, 0}});
  // 313 + 2,000; 341 - 2,000 + 2,500; the rest 500 to 1796 and 1798
  Expect({{313, 2100}, {341, 1500}, {1796, 510}, {1797, 30}, {1798, 520}});
}

// An entered Schedule E part above the activities' interest: the negative rest goes to 1797.
TEST_F(ICOMP28Test, EnteredScheduleEPartAboveTheActivitiesInterest) {
  A(1099) = Dollars(2000);
  A(186) = Dollars(5000);
  A(1774) = Dollars(2500);
  SetC(1037, "3000");
  MarkScheduleE();
  ICOMP28::ComputeForm4952(*m);
  Expect({{1106, 2000}, {1110, 3000}, {1109, -1000}});
  Expect({{313, 3100}, {341, 500}, {1796, 10}, {1797, -470}, {1798, -480}});
}

// A deduction under line 5 with a prior-year figure under the shortfall: the Schedule E part is what the
// shortfall leaves over the prior-year amounts.
TEST_F(ICOMP28Test, ScheduleEPartFromTheShortfall) {
  SetC(1032, "1000");
  SetC(1033, "-3000");
  A(186) = Dollars(3000);
  A(1123) = Dollars(2800);
  ICOMP28::ComputeForm4952(*m);
  // line 3: -2,000; line 6: 200; line 8: 0; shortfall 0 - 2,800 = -2,800 > -3,000
  Expect({{1102, -2000}, {1114, 200}, {1105, 0}, {1106, 0}, {1110, 200}, {1109, -200}});
}

}  // namespace
}  // namespace taxsuite
