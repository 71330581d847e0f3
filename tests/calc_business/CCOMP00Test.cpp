/*
 * Checks the cost of goods sold that CCOMP00::ComputeScheduleA1120 makes from entry fields 37 to
 * 42. Slot 51 takes the sum of the costs, slot 2 that sum less the closing inventory, and slot 163
 * an extra amount that depends on flag 54. One return is calculated several times, so an amount
 * left by an earlier run would show.
 */
#include <gtest/gtest.h>

#include "StageReturn.h"
#include "calc_business/CCOMP00.h"

namespace taxsuite {
namespace {

using test::Amount;

class ScheduleA1120 : public test::CorpReturnTest {
 protected:
  void Costs() {
    SetD(37, "10000");    // opening inventory
    SetD(38, "50000");    // purchases
    SetD(39, "5000");     // labour
    SetD(40, "2000.50");  // section 263A costs
    SetD(41, "3000");     // other costs
    SetD(42, "12000");    // closing inventory
  }
};

TEST_F(ScheduleA1120, CostOfGoodsSoldIsTheCostsLessTheClosingInventory) {
  Costs();
  A(163) = rt::Currency::FromInt(999);  // an earlier run's amount
  CCOMP00::ComputeScheduleA1120(M());
  // 10,000 + 50,000 + 5,000 + 2,000.50 + 3,000 = 70,000.50; less 12,000 leaves 58,000.50.
  EXPECT_EQ(A(51), Amount("70000.50"));
  EXPECT_EQ(A(2), Amount("58000.50"));
  EXPECT_EQ(A(163), rt::Currency::FromInt(0)) << "flag 54 is not Y: nothing of an earlier run survives";

  SetA(54, "Y");
  CCOMP00::ComputeScheduleA1120(M());
  EXPECT_EQ(A(163), rt::Currency::FromInt(8000)) << "fields 41 + 39";

  SetA(54, "N");
  CCOMP00::ComputeScheduleA1120(M());
  EXPECT_EQ(A(163), rt::Currency::FromInt(0)) << "the flag taken away clears the slot again";
  EXPECT_EQ(A(2), Amount("58000.50"));
}

TEST_F(ScheduleA1120, AClosingInventoryAboveTheCostsGivesANegativeCost) {
  // Without Costs() the other fields are blank and count as 0, so 4,000 - 6,500 = -2,500 is kept
  // and not raised to 0.
  SetD(38, "4000");
  SetD(42, "6500");
  A(51) = rt::Currency::FromInt(123);
  CCOMP00::ComputeScheduleA1120(M());
  EXPECT_EQ(A(51), rt::Currency::FromInt(4000));
  EXPECT_EQ(A(2), rt::Currency::FromInt(-2500));
}

}  // namespace
}  // namespace taxsuite
