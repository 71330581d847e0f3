/*
 * Checks ICOMP42::ComputeEarnedIncome, which builds each person's earned income from class A and P
 * slots and leaves it in P13 and A758 for the taxpayer, P12 and A759 for the spouse. The first
 * test adds up a full joint set of inputs, the second isolates the rounding of the halved tax.
 */
#include <gtest/gtest.h>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP42.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Cents;
using test::Dollars;

TEST(ICOMP42, EarnedIncomeOfEachPersonLessHalfTheSelfEmploymentTax) {
  test::IndividualReturn r;
  // Taxpayer.
  r.P(101) = Dollars(30000);
  r.A(377) = Dollars(1000);
  r.A(382) = Dollars(2000);
  // The two halves are rounded one by one: 301 and 99 take off 151 + 50 = 201, where half of their
  // sum would be 200. The spouse's 101 and 77 likewise take off 90, not 89.
  r.A(395) = Dollars(301);  // half: 151
  r.A(379) = Dollars(99);   // half: 50
  r.A(384) = Dollars(500);
  r.P(11) = Dollars(700);  // the taxpayer's loses it, the spouse's gains it
  r.A(228) = Dollars(250);
  r.A(844) = Dollars(125);
  r.P(97) = Dollars(80);
  r.P(96) = Dollars(40);
  r.A(3878) = Dollars(60);
  r.A(450) = Dollars(1500);
  r.P(86) = Dollars(30);
  // Spouse.
  r.P(9) = Dollars(20000);
  r.A(407) = Dollars(400);
  r.A(412) = Dollars(800);
  r.A(425) = Dollars(101);  // half: 51
  r.A(409) = Dollars(77);   // half: 39
  r.A(414) = Dollars(300);
  r.A(852) = Dollars(90);
  r.P(98) = Dollars(20);
  r.P(95) = Dollars(10);
  r.A(3879) = Dollars(5);
  r.A(451) = Dollars(200);
  r.P(87) = Dollars(15);
  // 30,000 + 1,000 + 2,000 - 151 - 50 + 500 - 700 + 250 + 125 - 80 + 40 + 60 - 1,500 - 30
  const rt::Currency taxpayer = Dollars(31464);
  // 20,000 + 400 + 800 - 51 - 39 + 300 + 700 + 90 - 20 + 10 + 5 - 200 - 15
  const rt::Currency spouse = Dollars(21980);
  // The second run must give the same figures, which shows that the results are built afresh and
  // not added to what P13 and P12 already hold.
  for (int run = 1; run <= 2; ++run) {
    ICOMP42::ComputeEarnedIncome(r.M());
    EXPECT_EQ(r.P(13), taxpayer) << "run " << run << ": got " << rt::Str(r.P(13));
    EXPECT_EQ(r.P(12), spouse) << "run " << run << ": got " << rt::Str(r.P(12));
    EXPECT_EQ(r.A(758), taxpayer) << "run " << run;
    EXPECT_EQ(r.A(759), spouse) << "run " << run;
  }
}

TEST(ICOMP42, HalfOfTheTaxIsInWholeDollarsRoundedUpAtTheHalf) {
  struct Case {
    rt::Currency tax;
    rt::Currency half;
  };
  // The rule is half plus 0.5, cut to whole dollars: 300.99 gives 150.495 + 0.5 = 150.995, so 150.
  // For -3 it is -1.5 + 0.5 = -1, where rounding away from zero would give -2.
  const Case kCases[] = {
      {Dollars(301), Dollars(151)},
      {Cents(30099), Dollars(150)},
      {Cents(30100), Dollars(151)},
      {rt::Currency::FromRaw(9999), rt::Currency{}},  // 0.9999: 0.99995 is still under 1
      {Dollars(-3), Dollars(-1)},
  };
  for (const Case& c : kCases) {
    test::IndividualReturn r;
    r.A(379) = c.tax;
    ICOMP42::ComputeEarnedIncome(r.M());
    // A379 is the one input, so P13 is just the half taken off, and a negative tax makes it
    // positive.
    EXPECT_EQ(r.P(13), -c.half) << "tax " << rt::Str(c.tax) << ": expected " << rt::Str(-c.half) << ", got "
                                << rt::Str(r.P(13));
  }
}

}  // namespace
}  // namespace taxsuite
