#include "calc_individual/ICOMP42.h"

#include "calc_individual/IncomeAmounts.h"
#include "runtime/Currency.h"

namespace taxsuite::ICOMP42 {

namespace {
constexpr int kTaxpayerEarnedIncome = 13;
constexpr int kSpouseEarnedIncome = 12;
constexpr int kTaxpayerCopy = 758;
constexpr int kSpouseCopy = 759;
// The self-employment tax of each person, short and long schedule; half of it is deductible.
constexpr int kTaxpayerShortSeTax = 379;
constexpr int kTaxpayerLongSeTax = 395;
constexpr int kSpouseShortSeTax = 409;
constexpr int kSpouseLongSeTax = 425;
}  // namespace

void ComputeEarnedIncome(Machine& m) {
  using IncomeAmounts::Half;
  const auto a = [&m](int slot) { return m.cb.AmountsArray(slot); };
  const auto p = [&m](int element) { return m.cb.PersonAmounts(element); };

  // Self-employment earnings count less the deductible half of their tax (long and short schedule); the
  // amount in P11 belongs to the spouse although it sits with the taxpayer's inputs.
  const rt::Currency taxpayer = p(101) + a(377) + a(382) - Half(a(kTaxpayerLongSeTax)) -
                                Half(a(kTaxpayerShortSeTax)) + a(384) - p(11) + a(228) + a(844) - p(97) +
                                p(96) + a(3878) - a(450) - p(86);
  m.cb.PersonAmounts(kTaxpayerEarnedIncome) = taxpayer;
  const rt::Currency spouse = p(9) + a(407) + a(412) - Half(a(kSpouseLongSeTax)) -
                              Half(a(kSpouseShortSeTax)) + a(414) + p(11) + a(852) - p(98) + p(95) + a(3879) -
                              a(451) - p(87);
  m.cb.PersonAmounts(kSpouseEarnedIncome) = spouse;

  m.cb.AmountsArray(kTaxpayerCopy) = taxpayer;
  m.cb.AmountsArray(kSpouseCopy) = spouse;
}

}  // namespace taxsuite::ICOMP42
