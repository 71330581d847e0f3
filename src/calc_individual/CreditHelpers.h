// What the credit modules of stages 3, 7, 8 and 9 share: reading entered fields by their numeric value, the
// minimum-tax income test and the tax liability limit of the business credits.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/Machine.h"

namespace taxsuite::CreditHelpers {

inline rt::Currency Dollars(int64_t whole) {
  return rt::Currency::FromInt(whole);
}

// A flag field is tested on its first character.
inline bool IsYes(const Machine& m, int field) {
  return m.cb.ReturnFlags(field).View().front() == 'Y';
}

// "Blank" here is a blank first character; a never-filled field (NUL bytes) counts as blank too.
inline bool StartsBlank(std::string_view text) {
  return text.empty() || text.front() == ' ' || text.front() == '\0';
}

// Entered amounts read by their numeric value; no number reads as 0.
inline rt::Currency ValueC(const Machine& m, int field) {
  return rt::ToCurrency(rt::Val(m.cb.EntryText7(field).View()));
}
inline rt::Currency ValueD(const Machine& m, int field) {
  return rt::ToCurrency(rt::Val(m.cb.EntryText15(field).View()));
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

// Rounded in the system's sense after a product in double precision taken to currency.
inline rt::Currency RoundedProduct(rt::Currency amount, double rate) {
  return rt::RoundHalfUp(rt::ToCurrency(amount.ToDouble() * rate));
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
  t.creditsTaken = creditsBefore + ValueC(m, 156) + m.cb.AmountsArray(1448) + ValueC(m, 952);
  t.netRegularTax = CALCMSC1::ExcessOverZero(t.regularTax, t.creditsTaken);
  t.tentativeMinimumTax = m.cb.AmountsArray(1342);
  t.netIncomeTax = t.netRegularTax + m.cb.AmountsArray(1345);
  if (t.netRegularTax > threshold)
    t.quarterAboveThreshold = RoundedProduct(t.netRegularTax - threshold, 0.25);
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

}  // namespace taxsuite::CreditHelpers
