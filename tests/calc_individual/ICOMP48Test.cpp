#include <gtest/gtest.h>

#include "DeductionsReturn.h"
#include "calc_individual/ICOMP48.h"

namespace taxsuite {
namespace {

using test::Cents;

using ICOMP48Test = test::DeductionsTest;

struct Case {
  int64_t agiCents;
  int64_t lossCents;
  int64_t floorCents;
  int64_t overCents;
};

const Case kCases[] = {
    {3000000, 500000, 300000, 200000},  // 30,000: floor 3,000, loss 5,000 passes 2,000
    {3000000, 300000, 300000, 0},       // a loss equal to the floor
    {1234500, 200000, 123500, 76500},   // 1,234.50 rounds up to 1,235
    {1234499, 200000, 123400, 76600},   // 1,234.499 rounds down
    {-500000, 120000, 0, 120000},       // a negative income: no floor, the whole loss passes
};

TEST_F(ICOMP48Test, TenPercentFloor) {
  for (const Case& c : kCases) {
    Fresh();
    A(31) = Cents(c.agiCents);
    A(982) = Cents(c.lossCents);
    ICOMP48::ApplyCasualtyFloor(*m);
    EXPECT_EQ(A(983), Cents(c.floorCents)) << "income " << c.agiCents << " loss " << c.lossCents;
    EXPECT_EQ(A(984), Cents(c.overCents)) << "income " << c.agiCents << " loss " << c.lossCents;
    EXPECT_EQ(A(982), Cents(c.lossCents));
  }
}

// A loss deleted since the last run is no longer deductible.
TEST_F(ICOMP48Test, NoLossClearsTheLastRunsFigures) {
  A(31) = Cents(3000000);
  A(982) = Cents(500000);
  ICOMP48::ApplyCasualtyFloor(*m);
  ASSERT_EQ(A(984), Cents(200000));
  A(982) = Cents(0);
  ICOMP48::ApplyCasualtyFloor(*m);
  EXPECT_EQ(A(983), Cents(0));
  EXPECT_EQ(A(984), Cents(0));
}

}  // namespace
}  // namespace taxsuite
