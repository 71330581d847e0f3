/*
 * Caps a business credit by the tax liability limit and leaves the allowed amount in slot 803. The
 * credit is C1473 plus slot 1445, unless a total is entered in C1475.
 */
#include "calc_individual/ICOMP73.h"

#include "calc_business/CALCMSC1.h"
#include "calc_individual/TaxHelpers.h"
#include "runtime/Currency.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP73 {

namespace {
using Text::StartsBlank;
using namespace TaxHelpers;
using CALCMSC1::LesserNotBelowZero;

constexpr int kEnteredTotal = 1475;
constexpr int kCreditBeforeLimit = 790;
}  // namespace

void ComputeFurtherBusinessCredit(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, 788, 803);
  a(788) = a(1445);
  a(789) = FieldAmount(m, 'C', 1473) + a(788);
  // The entered total replaces the sum, though slot 789 still shows the sum.
  a(kCreditBeforeLimit) =
      StartsBlank(m.cb.EntryText7(kEnteredTotal).View()) ? a(789) : FieldAmount(m, 'C', kEnteredTotal);
  if (a(kCreditBeforeLimit) <= rt::Currency{}) return;

  a(791) = a(52);
  a(792) = a(53);
  a(793) = a(54);
  a(794) = a(55);
  a(795) = a(921);
  a(796) = a(1376);
  rt::Currency taken;
  // The sum starts at 792 because 791 holds the tax itself.
  for (int slot = 792; slot <= 796; ++slot) taken += a(slot);
  // Filing status 3 takes half the threshold, with no further question asked.
  const TaxLiabilityLimit t =
      ComputeTaxLiabilityLimit(m, taken, rt::Currency::FromInt(m.cb.FilingStatus == 3 ? 12500 : 25000));
  StoreTaxLiabilityLimit(m, 797, t);
  a(803) = LesserNotBelowZero(a(kCreditBeforeLimit), a(802));
}

}  // namespace taxsuite::ICOMP73
