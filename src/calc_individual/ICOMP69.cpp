#include "calc_individual/ICOMP69.h"

#include "calc_business/CALCMSC1.h"
#include "calc_individual/TaxHelpers.h"
#include "runtime/Currency.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP69 {

namespace {
using Text::StartsBlank;
using namespace TaxHelpers;
using CALCMSC1::ExcessOverZero;
using CALCMSC1::GreaterOf;
using CALCMSC1::LesserNotBelowZero;

constexpr int kCurrentYearCredit = 916;
constexpr int kCreditAllowed = 921;
constexpr int kEnteredCredit = 155;
// Carryforwards of the three prior years; the first is used up first and is not carried on.
constexpr int kCarryforwardFirst = 1575;
constexpr int kCarryforwardSecond = 1576;
constexpr int kCarryforwardThird = 1577;

void ClearOwnSlots(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, 917, 929);
  ClearSlots(a, 3859, 3868);
}

// The credit may not take the tax less the other credits below the tentative minimum tax. Below the start
// of the exemption phase-out and without minimum-tax items, 26 percent of the income above the exemption
// shows first whether the tentative minimum tax can matter at all.
void LimitByTentativeMinimumTax(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const int16_t status = m.cb.FilingStatus;
  const bool joint = status == 2 || status == 5;
  const rt::Currency start = rt::Currency::FromInt(joint ? 150000 : status == 3 ? 75000 : 112500);
  const rt::Currency exemption = rt::Currency::FromInt(joint ? 45000 : status == 3 ? 22500 : 33750);

  a(3859) = a(kCreditAllowed);
  a(3860) = a(22) + a(1451) + FieldAmount(m, 'C', 130);
  if (a(3860) > start || HasMinimumTaxItems(m)) {
    a(3863) = a(920);
  } else {
    a(3861) = exemption;
    a(3862) = ExcessOverZero(a(3860), a(3861));
    if (a(3862) <= rt::Currency{}) return;
    a(3863) = a(920);
    a(3864) = rt::RoundHalfUp(a(3862) * rt::ToCurrency(0.26));
    a(3865) = ExcessOverZero(a(3863), a(3864));
    if (a(3865) >= a(3859)) return;
  }
  a(3866) = a(1337);
  a(3867) = ExcessOverZero(a(3863), a(3866));
  a(3868) = LesserNotBelowZero(a(3859), a(3867));
  // No room above the tentative minimum tax allows no credit: it all carries forward.
  if (a(3868) < a(kCreditAllowed)) a(kCreditAllowed) = a(3868);
}

void Carryforward(Machine& m) {
  auto& a = m.cb.AmountsArray;
  a(922) = FieldAmount(m, 'C', kCarryforwardFirst) + a(kCurrentYearCredit);
  a(923) = a(917);
  a(924) = GreaterOf(a(kCreditAllowed), a(922));
  a(925) = a(923) - a(924);
  a(926) = LesserNotBelowZero(FieldAmount(m, 'C', kCarryforwardThird), a(925));
  a(927) = a(925) - a(926);
  a(928) = LesserNotBelowZero(FieldAmount(m, 'C', kCarryforwardSecond), a(927));
  a(929) = ExcessOverZero(a(kCurrentYearCredit), a(kCreditAllowed));
}
}  // namespace

void LimitForm8396Credit(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearOwnSlots(m);
  a(917) = FieldAmount(m, 'C', kCarryforwardFirst) + a(kCurrentYearCredit) +
           FieldAmount(m, 'C', kCarryforwardSecond) + FieldAmount(m, 'C', kCarryforwardThird);
  a(918) = a(52);
  a(919) = a(53) + a(54);
  a(920) = ExcessOverZero(a(918), a(919));

  if (!StartsBlank(m.cb.EntryText7(kEnteredCredit).View())) {
    a(kCreditAllowed) = FieldAmount(m, 'C', kEnteredCredit);
  } else {
    a(kCreditAllowed) = LesserNotBelowZero(a(917), a(920));
    LimitByTentativeMinimumTax(m);
  }

  if (a(kCreditAllowed) < a(917)) Carryforward(m);
}

}  // namespace taxsuite::ICOMP69
