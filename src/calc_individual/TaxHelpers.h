// What the tax and credit modules of the individual stages share: whether an amount was entered, the status
// of the alternative-status computation, the minimum-tax income test and the tax liability limit of the
// business credits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "runtime/FixedText.h"
#include "shared/EntryFields.h"
#include "shared/Machine.h"
#include "shared/TextHelpers.h"

namespace taxsuite::TaxHelpers {

// An entered amount counts as entered when its first character is neither a blank nor a NUL, so an amount
// typed right-aligned behind blanks reads as not entered.
template <std::size_t N>
bool IsEntered(const rt::FixedText<N>& field) {
  return !Text::StartsBlank(field.View());
}

// The filing status that the alternative-status computation (its code 1 to 6) is taxed under; any other code
// gives 0, which the tax routine takes to schedule Z.
inline int16_t AlternativeStatus(rt::Currency code) {
  switch (rt::ToInt64(code)) {
    case 1:
    case 2:
      return 1;
    case 3:
    case 4:
    case 5:
      return 3;
    case 6:
      return 2;
    default:
      return 0;
  }
}

// Any of the given amounts non-zero once taken to a whole number (the run-time's conversion to an integer).
inline bool AnyWholeNonZero(const Machine& m, std::initializer_list<int> slots) {
  for (int slot : slots) {
    if (rt::ToInt32(m.cb.AmountsArray(slot)) != 0) return true;
  }
  return false;
}

// The amounts whose presence makes the minimum-tax test run in full.
inline bool HasMinimumTaxItems(const Machine& m) {
  return AnyWholeNonZero(m, {8, 9, 16, 17});
}

// The tax liability limit of a business credit: the net income tax less the greater of the tentative
// minimum tax and a quarter of the net regular tax above the threshold.
struct TaxLiabilityLimit {
  rt::Currency regularTax;    // slot 52
  rt::Currency creditsTaken;  // credits before this one and the further entered reductions
  rt::Currency netRegularTax;
  rt::Currency tentativeMinimumTax;  // slot 1342
  rt::Currency netIncomeTax;
  rt::Currency quarterAboveThreshold;
  rt::Currency room;
};

// creditsTaken holds the credit slots the form lists; the entered C156 and C952 and slot 1448 are added here.
inline TaxLiabilityLimit ComputeTaxLiabilityLimit(const Machine& m, rt::Currency creditsBefore,
                                                  rt::Currency threshold) {
  TaxLiabilityLimit t;
  t.regularTax = m.cb.AmountsArray(52);
  t.creditsTaken =
      creditsBefore + FieldAmount(m, 'C', 156) + m.cb.AmountsArray(1448) + FieldAmount(m, 'C', 952);
  t.netRegularTax = CALCMSC1::ExcessOverZero(t.regularTax, t.creditsTaken);
  t.tentativeMinimumTax = m.cb.AmountsArray(1342);
  t.netIncomeTax = t.netRegularTax + m.cb.AmountsArray(1345);
  if (t.netRegularTax > threshold)
    t.quarterAboveThreshold = rt::RoundedProduct(t.netRegularTax - threshold, 0.25);
  t.room = CALCMSC1::ExcessOverZero(t.netIncomeTax,
                                    CALCMSC1::GreaterOf(t.tentativeMinimumTax, t.quarterAboveThreshold));
  return t;
}

// The six lines of the limit, from the credits taken to the room, stand in consecutive slots on every form.
inline void StoreTaxLiabilityLimit(Machine& m, int firstSlot, const TaxLiabilityLimit& t) {
  auto& a = m.cb.AmountsArray;
  a(firstSlot) = t.creditsTaken;
  a(firstSlot + 1) = t.netRegularTax;
  a(firstSlot + 2) = t.tentativeMinimumTax;
  a(firstSlot + 3) = t.netIncomeTax;
  a(firstSlot + 4) = t.quarterAboveThreshold;
  a(firstSlot + 5) = t.room;
}

}  // namespace taxsuite::TaxHelpers
