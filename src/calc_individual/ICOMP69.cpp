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
constexpr int kOtherIncomeDeducted = 130;  // class C, part of the income tested

// Slots of the rest of the return.
constexpr int kTotalIncome = 22;
constexpr int kRegularTax = 52;
constexpr int kCreditsBefore = 53;  // and 54
constexpr int kTentativeMinimumTax = 1337;

// The limit.
constexpr int kCreditAvailable = 917;
constexpr int kTaxCopy = 918;
constexpr int kCreditsTaken = 919;
constexpr int kTaxLessCredits = 920;
// The carryforward worksheet.
constexpr int kFirstYearAndCurrent = 922;
constexpr int kAvailableCopy = 923;
constexpr int kGreaterOfAllowed = 924;
constexpr int kNotAllowed = 925;
constexpr int kThirdCarried = 926;
constexpr int kLeftAfterThird = 927;
constexpr int kSecondCarried = 928;
constexpr int kCurrentCarried = 929;
constexpr int kLastCarryforwardLine = 929;
// The tentative-minimum-tax worksheet.
constexpr int kCreditTested = 3859;
constexpr int kIncomeTested = 3860;
constexpr int kExemption = 3861;
constexpr int kOverExemption = 3862;
constexpr int kTaxTested = 3863;
constexpr int kRoughMinimumTax = 3864;  // 26 percent of the income over the exemption
constexpr int kRoomOverRough = 3865;
constexpr int kMinimumTaxCopy = 3866;
constexpr int kRoomOverMinimumTax = 3867;
constexpr int kCreditWithinRoom = 3868;

void ClearOwnSlots(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, kCreditAvailable, kLastCarryforwardLine);
  ClearSlots(a, kCreditTested, kCreditWithinRoom);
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

  a(kCreditTested) = a(kCreditAllowed);
  a(kIncomeTested) = a(kTotalIncome) + a(1451) + FieldAmount(m, 'C', kOtherIncomeDeducted);
  if (a(kIncomeTested) > start || HasMinimumTaxItems(m)) {
    a(kTaxTested) = a(kTaxLessCredits);
  } else {
    a(kExemption) = exemption;
    a(kOverExemption) = ExcessOverZero(a(kIncomeTested), a(kExemption));
    if (a(kOverExemption) <= rt::Currency{}) return;
    a(kTaxTested) = a(kTaxLessCredits);
    a(kRoughMinimumTax) = rt::RoundHalfUp(a(kOverExemption) * rt::ToCurrency(0.26));
    a(kRoomOverRough) = ExcessOverZero(a(kTaxTested), a(kRoughMinimumTax));
    if (a(kRoomOverRough) >= a(kCreditTested)) return;
  }
  a(kMinimumTaxCopy) = a(kTentativeMinimumTax);
  a(kRoomOverMinimumTax) = ExcessOverZero(a(kTaxTested), a(kMinimumTaxCopy));
  a(kCreditWithinRoom) = LesserNotBelowZero(a(kCreditTested), a(kRoomOverMinimumTax));
  // No room above the tentative minimum tax allows no credit: it all carries forward.
  if (a(kCreditWithinRoom) < a(kCreditAllowed)) a(kCreditAllowed) = a(kCreditWithinRoom);
}

void Carryforward(Machine& m) {
  auto& a = m.cb.AmountsArray;
  a(kFirstYearAndCurrent) = FieldAmount(m, 'C', kCarryforwardFirst) + a(kCurrentYearCredit);
  a(kAvailableCopy) = a(kCreditAvailable);
  a(kGreaterOfAllowed) = GreaterOf(a(kCreditAllowed), a(kFirstYearAndCurrent));
  a(kNotAllowed) = a(kAvailableCopy) - a(kGreaterOfAllowed);
  a(kThirdCarried) = LesserNotBelowZero(FieldAmount(m, 'C', kCarryforwardThird), a(kNotAllowed));
  a(kLeftAfterThird) = a(kNotAllowed) - a(kThirdCarried);
  a(kSecondCarried) = LesserNotBelowZero(FieldAmount(m, 'C', kCarryforwardSecond), a(kLeftAfterThird));
  a(kCurrentCarried) = ExcessOverZero(a(kCurrentYearCredit), a(kCreditAllowed));
}
}  // namespace

void LimitForm8396Credit(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearOwnSlots(m);
  a(kCreditAvailable) = FieldAmount(m, 'C', kCarryforwardFirst) + a(kCurrentYearCredit) +
                        FieldAmount(m, 'C', kCarryforwardSecond) + FieldAmount(m, 'C', kCarryforwardThird);
  a(kTaxCopy) = a(kRegularTax);
  a(kCreditsTaken) = a(kCreditsBefore) + a(kCreditsBefore + 1);
  a(kTaxLessCredits) = ExcessOverZero(a(kTaxCopy), a(kCreditsTaken));

  if (!StartsBlank(m.cb.EntryText7(kEnteredCredit).View())) {
    a(kCreditAllowed) = FieldAmount(m, 'C', kEnteredCredit);
  } else {
    a(kCreditAllowed) = LesserNotBelowZero(a(kCreditAvailable), a(kTaxLessCredits));
    LimitByTentativeMinimumTax(m);
  }

  if (a(kCreditAllowed) < a(kCreditAvailable)) Carryforward(m);
}

}  // namespace taxsuite::ICOMP69
