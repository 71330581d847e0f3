/*
 * Checks how the credits are totalled and set against the tax. Each table row fills a fresh
 * return, Run computes on it, and the slots are compared with the row or with sums built from its
 * inputs. Slot 58 is both an input and a result, which is why every row needs its own return.
 */
#include <gtest/gtest.h>

#include <string>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP79.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Dollars;

class TotalCredits : public test::IndividualReturnTest {
 protected:
  void Run() { ICOMP79::ComputeTotalCredits(M()); }
};

// The total credits may exceed the tax, but the tax after credits stops at 0: 1,000 less 1,500
// gives 0. An entered credit may be negative, and then withoutElderly can be negative too.
struct Case {
  const char* what;
  int64_t tax, care, elderly, foreign, other, minimumTax, mortgage;  // 52, 53, 54, 55, 58, 1516, 921
  const char* entered;                                               // C156
  int64_t credits, taxAfter, withoutElderly;                         // 60, 61, 3504
};

const Case kCases[] = {
    {"credits below the tax", 10000, 500, 300, 200, 100, 400, 250, "50", 1900, 8100, 1600},
    {"credits above the tax leave no tax, never a negative one", 1000, 800, 0, 700, 0, 0, 0, "", 1500, 0,
     1500},
    {"credits equal to the tax", 1200, 0, 1200, 0, 0, 0, 0, "", 1200, 0, 0},
    {"a negative entered credit", 1000, 100, 500, 0, 0, 0, 0, "-200", 400, 600, -100},
};

TEST_F(TotalCredits, CreditsAgainstTheTax) {
  for (const Case& c : kCases) {
    Fresh();
    A(52) = Dollars(c.tax);
    A(53) = Dollars(c.care);
    A(54) = Dollars(c.elderly);
    A(55) = Dollars(c.foreign);
    // Slots 56 and 57 hold amounts in every row although the expected totals leave them out;
    // counting them again would make the first total 2,000 instead of 1,900.
    A(56) = Dollars(60);  // the other credits already inside slot 58
    A(57) = Dollars(40);
    A(58) = Dollars(c.other);
    A(1516) = Dollars(c.minimumTax);
    A(921) = Dollars(c.mortgage);
    // These two slots supply 100 of the first row's 1,900 and are 0 in the other rows.
    A(1448) = Dollars(c.tax == 10000 ? 25 : 0);
    A(1376) = Dollars(c.tax == 10000 ? 75 : 0);
    A(1158) = Dollars(9000);
    SetC(156, c.entered);
    Run();
    EXPECT_EQ(A(59), Dollars(c.minimumTax)) << c.what;
    EXPECT_EQ(A(87), Dollars(c.mortgage)) << c.what;
    // The minimum tax and mortgage credits are added into slot 58: 100 + 400 + 250 = 750 in the
    // first row.
    EXPECT_EQ(A(58), Dollars(c.other + c.minimumTax + c.mortgage)) << c.what;
    EXPECT_EQ(A(60), Dollars(c.credits)) << c.what << ": got " << rt::Str(A(60));
    EXPECT_EQ(A(61), Dollars(c.taxAfter)) << c.what << ": got " << rt::Str(A(61));
    EXPECT_EQ(A(3504), Dollars(c.withoutElderly)) << c.what << ": got " << rt::Str(A(3504));
    // 9,000 is slot 1158. A negative withoutElderly raises the result: 9,000 + 100 = 9,100 in the
    // last row.
    const int64_t alternative = 9000 - c.withoutElderly;
    EXPECT_EQ(A(1159), Dollars(alternative > 0 ? alternative : 0)) << c.what << ": got " << rt::Str(A(1159));
    EXPECT_LE(A(61), A(52)) << c.what;
  }
}

}  // namespace
}  // namespace taxsuite
