#include "calc_individual/ICOMP66.h"

#include "calc_business/CALCMSC1.h"
#include "calc_individual/TaxHelpers.h"
#include "runtime/Currency.h"

namespace taxsuite::ICOMP66 {

namespace {
using namespace TaxHelpers;
using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;

constexpr int kCareCredit = 53;
constexpr int kElderlyCredit = 54;
constexpr int kCareCreditBeforeLimit = 661;
constexpr int kCareCreditAllowed = 663;
constexpr int kScheduleRCredit = 371;

// Whether the care credit fits under the regular tax less the tentative minimum tax without looking at the
// latter: below the start of the exemption phase-out and without minimum-tax items, a rough 26 percent of
// the income above the exemption stands for the tentative minimum tax.
bool FitsWithoutFullTest(const Machine& m, rt::Currency credit) {
  const auto& a = m.cb.AmountsArray;
  const int16_t status = m.cb.FilingStatus;
  const bool single = status == 1 || status == 4;
  const rt::Currency start = Dollars(single ? 112500 : status == 3 ? 75000 : 150000);
  const rt::Currency exemption = Dollars(single ? 33750 : status == 3 ? 22500 : 45000);
  const rt::Currency income = rt::Abs(ValueC(m, 130) + a(1451)) + a(22) + a(1721);
  if (income > start || HasMinimumTaxItems(m)) return false;
  const rt::Currency excess = income - exemption;
  if (excess <= rt::Currency{}) return true;
  // The rate is a single-precision constant of the system; the product is formed in double precision.
  const rt::Currency rough = rt::ToCurrency(rt::Int(excess.ToDouble() * double(0.26f) + 0.5));
  return ExcessOverZero(a(52), rough) >= credit;
}
}  // namespace

void LimitCareCredit(Machine& m) {
  auto& a = m.cb.AmountsArray;
  a(kCareCredit) = rt::Currency{};
  a(kElderlyCredit) = rt::Currency{};
  if (IsYes(m, 244)) {  // the care credit as entered
    a(kCareCredit) = a(kCareCreditAllowed);
  } else {
    const rt::Currency credit = a(kCareCreditBeforeLimit);
    a(kCareCredit) =
        FitsWithoutFullTest(m, credit) ? credit : LesserNotBelowZero(credit, ExcessOverZero(a(52), a(1337)));
    a(kCareCreditAllowed) = a(kCareCredit);
  }
  a(kElderlyCredit) = a(kScheduleRCredit);
}

}  // namespace taxsuite::ICOMP66
