#include "calc_individual/ICOMP66.h"

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP66 {

namespace {
using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;

constexpr int kRegularTax = 52;
constexpr int kCareCredit = 53;
constexpr int kElderlyCredit = 54;
constexpr int kCareCreditBeforeLimit = 661;
constexpr int kCareCreditAllowed = 663;
constexpr int kScheduleRCredit = 371;
constexpr int kTentativeMinimumTax = 1337;
}  // namespace

// The personal credits together may take the regular tax down to the tentative minimum tax and no further:
// the care credit first, then the elderly credit in what the care credit leaves. An entered care credit is
// kept as entered in slot 663 and limited on the return's line.
void LimitCareCredit(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const rt::Currency credit = FlagIs(m, 244, 'Y') ? a(kCareCreditAllowed) : a(kCareCreditBeforeLimit);
  a(kCareCredit) = LesserNotBelowZero(credit, ExcessOverZero(a(kRegularTax), a(kTentativeMinimumTax)));
  if (!FlagIs(m, 244, 'Y')) a(kCareCreditAllowed) = a(kCareCredit);
  const rt::Currency room = ExcessOverZero(a(kRegularTax) - a(kCareCredit), a(kTentativeMinimumTax));
  a(kElderlyCredit) = LesserNotBelowZero(a(kScheduleRCredit), room);
}

}  // namespace taxsuite::ICOMP66
