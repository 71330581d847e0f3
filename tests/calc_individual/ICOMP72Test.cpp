/*
 * Checks a credit of 40 percent of an entered amount plus a carried credit, held to the tax
 * liability limit. Other credits reduce the regular tax first, and the allowed credit is the
 * smaller of the total and the remaining room.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP72.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Amount;

class Form5884 : public test::IndividualReturnTest {
 protected:
  void Run() { ICOMP72::ComputeForm5884(M()); }
};

TEST_F(Form5884, CreditAndItsLimit) {
  M().cb.FilingStatus = 1;
  SetC(540, "6000");
  A(1442) = Amount("100");
  SetCreditLimitInputs("30000", "20000");
  A(1376) = Amount("400");
  Run();
  // 6,000 x 0.4 + 100 = 2,500. The quarter is (27,400 - 25,000) / 4 = 600, less than the 20,000,
  // so the room is 28,400 - 20,000 = 8,400.
  ExpectSlots({
      {1271, "2400"},
      {1275, "2500"},
      {1276, "30000"},
      {1277, "1000"},
      {1278, "500"},
      {1279, "300"},
      {1280, "200"},
      {1281, "0"},
      {1282, "0"},
      {1283, "400"},
      {1284, "2600"},
      {1285, "27400"},
      {1286, "20000"},
      {1287, "28400"},
      {1288, "600"},
      {1289, "8400"},
      {1290, "2500"},
  });
}

TEST_F(Form5884, ThresholdIs25000ForEveryStatus) {
  struct Case {
    int16_t status;
    const char* a157;
    const char* netRegularTax;
    const char* quarter;
  };
  // A separate filer with A157 answered Y still gets 25,000: at 13,000 the quarter is 0, where a
  // threshold of 12,500 would give 125.
  const Case kCases[] = {
      {3, "Y", "13000", "0"}, {3, "Y", "25000", "0"},   {3, "Y", "25002", "1"},
      {1, "", "25002", "1"},  {2, "", "29000", "1000"},
  };
  for (const Case& c : kCases) {
    Fresh();
    M().cb.FilingStatus = c.status;
    SetA(157, c.a157);
    SetC(540, "100000");
    A(52) = Amount(c.netRegularTax);
    Run();
    EXPECT_EQ(A(1288), Amount(c.quarter))
        << "status " << c.status << ", net regular tax " << c.netRegularTax << ": got " << rt::Str(A(1288));
  }
}

TEST_F(Form5884, NoCreditLeavesTheLimitSlotsClear) {
  // The 7s stand for results of an earlier run; with no credit, slots 1271 to 1292 must be cleared
  // and 1293 left alone.
  for (int slot = 1270; slot <= 1293; ++slot) A(slot) = Amount("7");
  A(52) = Amount("30000");
  Run();
  for (int slot = 1271; slot <= 1292; ++slot) EXPECT_EQ(A(slot), Amount("0")) << "slot " << slot;
  EXPECT_EQ(A(1293), Amount("7"));
}

}  // namespace
}  // namespace taxsuite
