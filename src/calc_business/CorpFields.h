// Entered fields of the corporation forms read as these routines read them.
#pragma once

#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/Machine.h"

namespace taxsuite::CorpFields {

// Flags are tested on their first character.
inline bool IsYes(const Machine& m, int flagField) {
  return m.cb.ReturnFlags(flagField).View().front() == 'Y';
}

// Entered amounts by their numeric value: blank or no digits give 0.
inline rt::Currency ValueD(const Machine& m, int field) {
  return rt::ToCurrency(rt::Val(m.cb.EntryText15(field).View()));
}

// The whole part of (x times the rate, taken to currency, + 0.5): a percentage of an amount in whole
// dollars, halves up (1,001 at 70 percent is 701).
inline rt::Currency RoundedShare(rt::Currency x, double rate) {
  return rt::RoundHalfUp(rt::ToCurrency(x.ToDouble() * rate));
}

inline void ClearSlots(Machine& m, int first, int last) {
  for (int slot = first; slot <= last; ++slot) m.cb.AmountsArray(slot) = rt::Currency();
}

}  // namespace taxsuite::CorpFields
