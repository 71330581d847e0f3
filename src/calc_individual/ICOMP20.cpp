#include "calc_individual/ICOMP20.h"

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP20 {

namespace {

constexpr int16_t kFilingJoint = 2;
constexpr int16_t kFilingSeparate = 3;

// One list of Schedule D: its entry counter, the loss slots of its first three and of its later entries,
// and the bases that split its amounts between taxpayer and spouse.
struct TermList {
  int counter;
  int firstEntries;
  int laterEntries;
  int taxpayerBase;
  int spouseBase;
};
constexpr TermList kShortTerm = {
    .counter = 266, .firstEntries = 233, .laterEntries = 236, .taxpayerBase = 3881, .spouseBase = 3883};
constexpr TermList kLongTerm = {
    .counter = 267, .firstEntries = 249, .laterEntries = 252, .taxpayerBase = 3880, .spouseBase = 3882};

// An adjustment amount entered as one more entry of its list. A loss (sign +1) adds to the entry's losses and
// takes the shares off the net; a reduction of the losses (sign -1) does the opposite.
void EnterAdjustment(Machine& m, const TermList& list, rt::Currency amount, int sign) {
  auto& a = m.cb.AmountsArray;
  auto& p = m.cb.PersonAmounts;
  a(list.counter) += rt::Currency::FromInt(1);
  const int slot = a(list.counter) <= rt::Currency::FromInt(3) ? list.firstEntries : list.laterEntries;
  rt::Currency taxpayer, spouse;
  CALCMSC1::AllocateTaxpayerSpouse(m, amount, a(list.taxpayerBase), a(list.spouseBase), taxpayer, spouse);
  if (sign > 0) {
    a(slot) += amount;
    p(124) -= taxpayer;
    p(125) -= spouse;
  } else {
    a(slot) -= amount;
    p(124) += taxpayer;
    p(125) += spouse;
  }
}

// Adds the adjustments and recomputes the totals they touch, the net and the loss allowed.
void NetAdjustedLists(Machine& m) {
  auto& a = m.cb.AmountsArray;
  bool shortTerm = false, longTerm = false;
  struct Adjustment {
    int slot;
    const TermList& list;
    int sign;
    bool& marks;
  };
  const Adjustment adjustments[] = {{1790, kShortTerm, +1, shortTerm},
                                    {1792, kShortTerm, -1, shortTerm},
                                    {1791, kLongTerm, +1, longTerm},
                                    {1793, kLongTerm, -1, longTerm}};
  for (const Adjustment& adj : adjustments) {
    if (a(adj.slot).IsZero()) continue;
    EnterAdjustment(m, adj.list, a(adj.slot), adj.sign);
    adj.marks = true;
  }
  if (!a(1046).IsZero() || !a(1794).IsZero() || !a(1775).IsZero()) {
    a(256) = a(262) + a(257) + a(258) + a(742) + a(744);
    if (a(1769) >= rt::Currency()) a(256) += a(1769);
    longTerm = true;
  }
  if (shortTerm) {
    a(245) = a(233) + a(236) + a(239) + a(243) + FieldAmount(m, 'D', 322);
    a(246) = a(234) + a(237) + a(240) + a(244);
    a(247) = a(246) - a(245);
  }
  if (longTerm) {
    a(263) = a(249) + a(252) + a(255) + a(259) + FieldAmount(m, 'D', 323);
    a(264) = a(250) + a(253) + a(256) + a(260) + a(261);
    a(265) = a(264) - a(263);
  }
  a(270) = a(247) + a(265);
  if (a(270) <= rt::Currency()) {
    const rt::Currency limit = rt::Currency::FromInt(m.cb.FilingStatus == kFilingSeparate ? 1500 : 3000);
    a(271) = CALCMSC1::LesserNotBelowZero(rt::Abs(a(270)), limit);
  }
}

// The long-term gain of other forms and Form 4797 goes to the shares: halved on a joint return.
void ShareLongTermGain(Machine& m) {
  const rt::Currency gain = m.cb.AmountsArray(256);
  rt::Currency taxpayer = gain, spouse;
  if (m.cb.FilingStatus == kFilingJoint) {
    taxpayer = rt::ToCurrency(rt::RoundHalfUp(gain.ToDouble() / 2));
    spouse = gain - taxpayer;
  }
  m.cb.PersonAmounts(124) += taxpayer;
  m.cb.PersonAmounts(125) += spouse;
}

// Each person's loss is held to 3,000 whatever the filing status; two losses share the 3,000 in proportion.
void LimitPersonLosses(Machine& m) {
  rt::Currency& taxpayer = m.cb.PersonAmounts(124);
  rt::Currency& spouse = m.cb.PersonAmounts(125);
  const rt::Currency limit = rt::Currency::FromInt(3000);
  const rt::Currency total = taxpayer + spouse;
  if (total >= limit) return;
  const bool both = !rt::RoundHalfUp(taxpayer).IsZero() && !rt::RoundHalfUp(spouse).IsZero();
  if (both) {
    if (rt::Abs(total) <= limit) return;
    const double part = rt::RoundHalfUp(rt::Abs(taxpayer).ToDouble() / rt::Abs(total).ToDouble() * 3000);
    taxpayer = -rt::ToCurrency(part);
    spouse = -(limit - rt::ToCurrency(part));
  } else if (!taxpayer.IsZero() && rt::Abs(taxpayer) > limit) {
    taxpayer = -limit;
  } else if (!spouse.IsZero() && rt::Abs(spouse) > limit) {
    spouse = -limit;
  }
}

}  // namespace

void ComputeScheduleD(Machine& m) {
  auto& a = m.cb.AmountsArray;
  bool anyAdjustment = false;
  for (int slot : {1790, 1791, 1792, 1793, 1046, 1794}) anyAdjustment = anyAdjustment || !a(slot).IsZero();
  if (anyAdjustment) NetAdjustedLists(m);
  ShareLongTermGain(m);
  LimitPersonLosses(m);
}

}  // namespace taxsuite::ICOMP20
