#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeductionsReturn.h"
#include "calc_individual/ICOMP51.h"

namespace taxsuite {
namespace {

using test::Dollars;

std::string Show(const rt::DynArray<rt::Currency>& a) {
  std::string s;
  for (int32_t i = a.LBound(); i <= a.UBound(); ++i) s += " " + std::to_string(a(i).Raw() / 10000);
  return s;
}

struct Case {
  int64_t limit;
  std::vector<int64_t> amounts;  // elements 1 to n
  std::vector<int64_t> reduced;
  int64_t excess;
};

// The front of the list is cut first, each item down to 0 before the next is touched.
const Case kCases[] = {
    {100, {30, 50, 40}, {10, 50, 40}, 20},  // the first item covers the cut
    {50, {30, 50, 40}, {0, 10, 40}, 70},    // the first gone, the second covers the rest
    {120, {30, 50, 40}, {30, 50, 40}, 0},   // exactly at the limit: unchanged
    {500, {30, 50, 40}, {30, 50, 40}, 0},   // under the limit
    {0, {30, 50, 40}, {0, 0, 0}, 120},      // the last item exactly covers what is left
    {50, {20, 50}, {0, 50}, 20},            // an item equal to the cut goes to 0 and stops it
    {10, {0, 0, 25}, {0, 0, 10}, 15},       // empty items are passed over
};

TEST(ICOMP51, ReduceToLimitCutsInListOrder) {
  for (const Case& c : kCases) {
    rt::DynArray<rt::Currency> a;
    a.Dim(1, static_cast<int32_t>(c.amounts.size()));
    rt::DynArray<rt::Currency> want;
    want.Dim(1, static_cast<int32_t>(c.amounts.size()));
    for (std::size_t i = 0; i < c.amounts.size(); ++i) {
      a(static_cast<int32_t>(i + 1)) = Dollars(c.amounts[i]);
      want(static_cast<int32_t>(i + 1)) = Dollars(c.reduced[i]);
    }
    const std::string input = Show(a);
    rt::Currency excess = Dollars(999);
    ICOMP51::ReduceToLimit(Dollars(c.limit), a, excess);
    EXPECT_EQ(Show(a), Show(want)) << "limit " << c.limit << ", list" << input;
    EXPECT_EQ(excess, Dollars(c.excess)) << "limit " << c.limit << ", list" << input;
  }
}

TEST(ICOMP51, ElementZeroIsNoPartOfTheList) {
  rt::DynArray<rt::Currency> a;
  a.Dim(0, 2);
  a(0) = Dollars(1000);
  a(1) = Dollars(40);
  a(2) = Dollars(30);
  rt::Currency excess;
  ICOMP51::ReduceToLimit(Dollars(60), a, excess);
  EXPECT_EQ(excess, Dollars(10));
  EXPECT_EQ(Show(a), " 1000 30 30");
}

}  // namespace
}  // namespace taxsuite
