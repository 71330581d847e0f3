#include <gtest/gtest.h>

#include <cstdint>

#include "IndividualReturn.h"
#include "calc_individual/CALCTAX.h"

namespace taxsuite {
namespace {

using test::Cents;
using test::Dollars;
using test::Show;
using RegularTax = test::TaxReturn;

struct Case {
  int16_t status;
  rt::Currency income;
  rt::Currency tax;
  int16_t method;
};

// Worked from the 1995 table rows and schedules: below 100,000 the tax is that of the row's midpoint.
const Case kCases[] = {
    // tiny incomes: 3 from 15, 2 from 5, else nothing
    {1, Dollars(24), Dollars(3), 1},
    {1, Dollars(15), Dollars(3), 1},
    {1, Dollars(14), Dollars(2), 1},
    {1, Dollars(5), Dollars(2), 1},
    {1, Dollars(4), Dollars(0), 1},
    {1, Dollars(-100), Dollars(0), 1},
    // rows of 25: 25 is row 25-50, 37.50 x 15 % = 5.625; 2,999 is row 2,975-3,000, 2,987.50 x 15 % = 448.125
    {1, Dollars(25), Dollars(6), 1},
    {2, Dollars(2999), Dollars(448), 1},
    // rows of 50: 3,000 is row 3,000-3,050, 3,025 x 15 % = 453.75
    {3, Dollars(3000), Dollars(454), 1},
    {4, Dollars(3000), Dollars(454), 1},
    // 99,999 is row 99,950-100,000, midpoint 99,975
    {1, Dollars(99999), Dollars(26260), 1},  // 12,798.50 + 31 % of 43,425
    {2, Dollars(99999), Dollars(23095), 1},  // 21,320 + 31 % of 5,725
    {3, Dollars(99999), Dollars(28452), 1},  // 18,309.25 + 36 % of 28,175
    {4, Dollars(99999), Dollars(24507), 1},  // 18,547.50 + 31 % of 19,225
    {5, Dollars(99999), Dollars(23095), 1},
    // from 100,000 the schedules on the income itself
    {1, Dollars(100000), Dollars(26268), 2},  // 12,798.50 + 13,469.50
    {2, Dollars(100000), Dollars(23103), 3},  // 21,320 + 1,782.50
    {5, Dollars(100000), Dollars(23103), 3},
    {3, Dollars(100000), Dollars(28461), 4},  // 18,309.25 + 10,152
    {4, Dollars(100000), Dollars(24515), 5},  // 18,547.50 + 5,967.50
    {0, Dollars(100000), Dollars(24515), 5},
    {7, Dollars(100000), Dollars(24515), 5},
    // bracket floors; those below 100,000 are taxed at their row's midpoint, 25 above
    {1, Dollars(23350), Dollars(3510), 1},    // 3,502.50 + 28 % of 25 = 3,509.50
    {1, Dollars(56550), Dollars(12806), 1},   // 12,798.50 + 7.75
    {1, Dollars(117950), Dollars(31833), 2},  // 31,832.50
    {1, Dollars(256500), Dollars(81711), 2},  // 81,710.50
    {2, Dollars(39000), Dollars(5857), 1},
    {2, Dollars(94250), Dollars(21328), 1},   // 21,327.75
    {2, Dollars(143600), Dollars(36619), 3},  // 36,618.50
    {2, Dollars(256500), Dollars(77263), 3},  // 77,262.50
    {3, Dollars(19500), Dollars(2932), 1},
    {3, Dollars(47125), Dollars(10660), 1},  // row 47,100-47,150: the midpoint is the floor itself
    {3, Dollars(71800), Dollars(18318), 1},  // 18,309.25 + 36 % of 25
    {3, Dollars(128250), Dollars(38631), 4},
    {4, Dollars(31250), Dollars(4695), 1},    // 4,687.50 + 7
    {4, Dollars(80750), Dollars(18555), 1},   // 18,555.25
    {4, Dollars(130800), Dollars(34063), 5},  // the 36 % bracket of Z starts at its floor
    {4, Dollars(256500), Dollars(79315), 5},
    // inside the brackets
    {1, Dollars(50000), Dollars(10972), 1},   // 3,502.50 + 28 % of 26,675 = 10,971.50
    {2, Dollars(150000), Dollars(38923), 3},  // 36,618.50 + 36 % of 6,400
    {1, Dollars(300000), Dollars(98937), 2},  // 81,710.50 + 39.6 % of 43,500 = 98,936.50
    {1, Cents(10000050), Dollars(26268), 2},  // 26,268.155 rounds to 26,268
};

TEST_F(RegularTax, TaxTableAndRateSchedules) {
  for (const Case& c : kCases) {
    m->cb.TaxMethod = 9;
    rt::Currency tax = Dollars(-1);
    CALCTAX::ComputeRegularTax(*m, c.status, c.income, tax);
    EXPECT_EQ(tax, c.tax) << "status " << c.status << ", income" << Show(c.income) << ": expected"
                          << Show(c.tax) << ", got" << Show(tax);
    EXPECT_EQ(m->cb.TaxMethod, c.method) << "status " << c.status << ", income" << Show(c.income);
  }
}

}  // namespace
}  // namespace taxsuite
