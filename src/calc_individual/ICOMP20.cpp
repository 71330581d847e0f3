#include "calc_individual/ICOMP20.h"

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP20 {

namespace {

constexpr int16_t kFilingJoint = 2;
constexpr int16_t kFilingSeparate = 3;

// The adjustment amounts that enter the lists as one more entry each.
constexpr int kShortTermLossIn = 1790;
constexpr int kLongTermLossIn = 1791;
constexpr int kShortTermReduction = 1792;
constexpr int kLongTermReduction = 1793;
// Non-zero, these have the long-term gain of other forms recomputed (1046 and 1794 are Form 4797's).
constexpr int kForm4797PartILossIn = 1046;
constexpr int kForm4797PartIReduction = 1794;
constexpr int kOtherLongTermTrigger = 1775;

// Short-term totals.
constexpr int kShortTermFirstEntries = 233;
constexpr int kShortTermLaterEntries = 236;
constexpr int kShortTermLosses = 245;
constexpr int kShortTermGains = 246;
constexpr int kNetShortTerm = 247;
// Long-term totals.
constexpr int kLongTermFirstEntries = 249;
constexpr int kLongTermLaterEntries = 252;
constexpr int kOtherFormsGain = 256;  // other forms and Form 4797
constexpr int kForm4797Gain = 262;
constexpr int kOtherFormsGainIfNotNegative = 1769;
constexpr int kLongTermLosses = 263;
constexpr int kLongTermGains = 264;
constexpr int kNetLongTerm = 265;
constexpr int kNetCapitalGain = 270;
constexpr int kLossAllowed = 271;

constexpr int kShortTermCarryover = 322;  // class D, entered as a positive loss
constexpr int kLongTermCarryover = 323;

constexpr int kPersonNetGain = 124;  // the taxpayer's share, the spouse's in 125

// One list of Schedule D: its entry counter, the loss slots of its first three and of its later entries,
// and the bases that split its amounts between taxpayer and spouse.
struct TermList {
  int counter;
  int firstEntries;
  int laterEntries;
  int taxpayerBase;
  int spouseBase;
};
constexpr TermList kShortTerm = {.counter = 266,
                                 .firstEntries = kShortTermFirstEntries,
                                 .laterEntries = kShortTermLaterEntries,
                                 .taxpayerBase = 3881,
                                 .spouseBase = 3883};
constexpr TermList kLongTerm = {.counter = 267,
                                .firstEntries = kLongTermFirstEntries,
                                .laterEntries = kLongTermLaterEntries,
                                .taxpayerBase = 3880,
                                .spouseBase = 3882};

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
    p(kPersonNetGain) -= taxpayer;
    p(kPersonNetGain + 1) -= spouse;
  } else {
    a(slot) -= amount;
    p(kPersonNetGain) += taxpayer;
    p(kPersonNetGain + 1) += spouse;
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
  const Adjustment adjustments[] = {
      {.slot = kShortTermLossIn, .list = kShortTerm, .sign = +1, .marks = shortTerm},
      {.slot = kShortTermReduction, .list = kShortTerm, .sign = -1, .marks = shortTerm},
      {.slot = kLongTermLossIn, .list = kLongTerm, .sign = +1, .marks = longTerm},
      {.slot = kLongTermReduction, .list = kLongTerm, .sign = -1, .marks = longTerm}};
  for (const Adjustment& adj : adjustments) {
    if (a(adj.slot).IsZero()) continue;
    EnterAdjustment(m, adj.list, a(adj.slot), adj.sign);
    adj.marks = true;
  }
  if (!a(kForm4797PartILossIn).IsZero() || !a(kForm4797PartIReduction).IsZero() ||
      !a(kOtherLongTermTrigger).IsZero()) {
    a(kOtherFormsGain) = a(kForm4797Gain) + a(257) + a(258) + a(742) + a(744);
    if (a(kOtherFormsGainIfNotNegative) >= rt::Currency())
      a(kOtherFormsGain) += a(kOtherFormsGainIfNotNegative);
    longTerm = true;
  }
  if (shortTerm) {
    a(kShortTermLosses) = a(kShortTermFirstEntries) + a(kShortTermLaterEntries) + a(239) + a(243) +
                          FieldAmount(m, 'D', kShortTermCarryover);
    a(kShortTermGains) = a(234) + a(237) + a(240) + a(244);
    a(kNetShortTerm) = a(kShortTermGains) - a(kShortTermLosses);
  }
  if (longTerm) {
    a(kLongTermLosses) = a(kLongTermFirstEntries) + a(kLongTermLaterEntries) + a(255) + a(259) +
                         FieldAmount(m, 'D', kLongTermCarryover);
    a(kLongTermGains) = a(250) + a(253) + a(kOtherFormsGain) + a(260) + a(261);
    a(kNetLongTerm) = a(kLongTermGains) - a(kLongTermLosses);
  }
  a(kNetCapitalGain) = a(kNetShortTerm) + a(kNetLongTerm);
  if (a(kNetCapitalGain) <= rt::Currency()) {
    const rt::Currency limit = rt::Currency::FromInt(m.cb.FilingStatus == kFilingSeparate ? 1500 : 3000);
    a(kLossAllowed) = CALCMSC1::LesserNotBelowZero(rt::Abs(a(kNetCapitalGain)), limit);
  }
}

// The long-term gain of other forms and Form 4797 goes to the shares: halved on a joint return.
void ShareLongTermGain(Machine& m) {
  const rt::Currency gain = m.cb.AmountsArray(kOtherFormsGain);
  rt::Currency taxpayer = gain, spouse;
  if (m.cb.FilingStatus == kFilingJoint) {
    taxpayer = rt::ToCurrency(rt::RoundHalfUp(gain.ToDouble() / 2));
    spouse = gain - taxpayer;
  }
  m.cb.PersonAmounts(kPersonNetGain) += taxpayer;
  m.cb.PersonAmounts(kPersonNetGain + 1) += spouse;
}

// Each person's loss is held to 3,000 whatever the filing status; two losses share the 3,000 in proportion.
void LimitPersonLosses(Machine& m) {
  rt::Currency& taxpayer = m.cb.PersonAmounts(kPersonNetGain);
  rt::Currency& spouse = m.cb.PersonAmounts(kPersonNetGain + 1);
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
  for (int slot : {kShortTermLossIn, kLongTermLossIn, kShortTermReduction, kLongTermReduction,
                   kForm4797PartILossIn, kForm4797PartIReduction})
    anyAdjustment = anyAdjustment || !a(slot).IsZero();
  if (anyAdjustment) NetAdjustedLists(m);
  ShareLongTermGain(m);
  LimitPersonLosses(m);
}

}  // namespace taxsuite::ICOMP20
