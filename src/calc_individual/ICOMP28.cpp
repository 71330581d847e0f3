/*
 * Works out the investment interest deduction and moves the part that belongs to Schedule E
 * activities into that schedule's slots. ComputeForm4952 builds the interest and income lines,
 * ComputeFromInvestmentExpenses takes them on to the deduction and its split, and
 * PostScheduleEPart posts the result. The last two can also be called alone, and they rely on the
 * lines already stored in the slots. For many lines an entered text replaces the computed amount.
 * The Schedule D netting and the Schedule E total must be in place first.
 */
#include "calc_individual/ICOMP28.h"

#include <initializer_list>

#include "calc_business/CALCMSC1.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP28 {

namespace {

using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;
using CALCMSC1::ValueOrDefault;

constexpr int kLine2PriorDisallowed = 1033;  // class C
constexpr int kDeductionReduction = 1035;    // class C
constexpr int kScheduleEOverride = 1037;     // class C
constexpr int kInvestmentExpenses = 2087;    // class C

constexpr int kLine4e = 1097;
constexpr int kPriorDisallowedIn = 1098;
constexpr int kInterestIn = 1099;
constexpr int kInterestCarriedIn = 1100;
constexpr int kLine1 = 1101;
constexpr int kLine3 = 1102;
constexpr int kGrossIncome = 1103;
constexpr int kLine4a = 1104;
constexpr int kLine7 = 1105;
constexpr int kLine8 = 1106;
constexpr int kGain = 1107;
constexpr int kCapitalGain = 1108;
constexpr int kScheduleAPart = 1109;
constexpr int kScheduleEPart = 1110;
constexpr int kLine4d = 1111;
constexpr int kLine4f = 1112;
constexpr int kLine5 = 1113;
constexpr int kLine6 = 1114;
constexpr int kLine4b = 1121;
constexpr int kLine4c = 1122;
constexpr int kExpensesIn = 1123;
constexpr int kScheduleEInterest = 1774;

// Schedule D, as its netting leaves it.
constexpr int kShortTermFirstLosses = 233;  // of the first three entries
constexpr int kShortTermFirstGains = 234;
constexpr int kShortTermLaterLosses = 236;
constexpr int kShortTermLaterGains = 237;
constexpr int kNetShortTerm = 247;
constexpr int kLongTermFirstLosses = 249;
constexpr int kLongTermFirstGains = 250;
constexpr int kLongTermLaterLosses = 252;
constexpr int kLongTermLaterGains = 253;
constexpr int kOtherFormsLongTermGains = 258;
constexpr int kFurtherLongTermGains = 261;
constexpr int kNetLongTerm = 265;

// Schedule E, where the part of the investment interest that belongs to its activities is posted.
constexpr int kScheduleETotal = 341;
constexpr int kRentalAndRoyaltyTotal = 1798;
constexpr int kActivitiesGain = 1796;  // the rest of the activities' interest, 0 or more
constexpr int kActivitiesLoss = 1797;  // the rest below 0

rt::Currency Sum(const rt::DynArray<rt::Currency>& a, std::initializer_list<int> slots) {
  rt::Currency total;
  for (int slot : slots) total += a(slot);
  return total;
}

}  // namespace

void ComputeForm4952(Machine& m) {
  SharedCommon& cb = m.cb;
  rt::DynArray<rt::Currency>& a = cb.AmountsArray;
  auto text = [&](int field) { return cb.EntryText7(field).View(); };

  // Gross investment income keeps what the earlier programs put into it.
  for (int slot = kInterestCarriedIn; slot <= kLine6; ++slot) {
    if (slot != kGrossIncome) a(slot) = rt::Currency();
  }
  // These three slots lie outside the range cleared above. Slots 1098, 1099 and 1123 also lie
  // outside it and are left alone, because they are inputs.
  a(kLine4e) = a(kLine4b) = a(kLine4c) = rt::Currency();

  a(kInterestCarriedIn) = a(kInterestIn) + a(kPriorDisallowedIn);
  // Field 1048 replaces only the interest with its carryover; field 1032 is added either way.
  a(kLine1) = FieldAmount(m, 'C', 1032) + ValueOrDefault(text(1048), a(kInterestCarriedIn));
  a(kLine3) = FieldAmount(m, 'C', kLine2PriorDisallowed) + a(kLine1);

  // The slot adds to itself, so on entry it must hold only the earlier programs' amount. A second
  // run without a reset would count these amounts twice.
  a(kGrossIncome) = a(kGrossIncome) + a(186) + a(185) - a(197) + a(190) - a(199) - a(200) + a(198) +
                    Sum(a, {1524, 1532, 1540, 1548, 1556, 443});
  a(kLine4a) = ValueOrDefault(text(1034), a(kGrossIncome));

  // The loss slots are subtracted, so they are taken as positive amounts.
  const rt::Currency gain = a(kShortTermFirstGains) - a(kShortTermFirstLosses) - a(kShortTermLaterLosses) +
                            a(kShortTermLaterGains) - a(kLongTermFirstLosses) + a(kLongTermFirstGains) -
                            a(945) - a(944) - a(947) - a(946) - a(kLongTermLaterLosses) +
                            a(kLongTermLaterGains) + a(465) + a(466) + a(kFurtherLongTermGains) +
                            a(kOtherFormsLongTermGains);
  rt::Currency capitalGain;
  // A short-term loss reduces the long-term gain, but a short-term gain does not raise it:
  // long-term 1,000 gives 700 with short-term -300, and 1,000 with short-term 300. Without a
  // long-term gain the amount stays zero.
  if (a(kNetLongTerm) > rt::Currency())
    capitalGain = a(kNetShortTerm) > rt::Currency() ? a(kNetLongTerm) : a(kNetLongTerm) + a(kNetShortTerm);
  // A gain at or below zero is not stored, so the slot keeps the zero set at the start.
  if (gain > rt::Currency()) a(kGain) = gain;
  if (capitalGain > rt::Currency()) a(kCapitalGain) = capitalGain;

  a(kLine4b) = ValueOrDefault(text(2085), a(kGain));
  a(kLine4c) = ValueOrDefault(text(2086), a(kCapitalGain));
  a(kLine4d) = ExcessOverZero(a(kLine4b), a(kLine4c));
  // This is the entered class C field 1548, not the amount slot 1548 added to gross income above.
  a(kLine4e) = FieldAmount(m, 'C', 1548);
  a(kLine4f) = a(kLine4a) + a(kLine4d) + a(kLine4e);
  ComputeFromInvestmentExpenses(m);
  PostScheduleEPart(m, Posting::kPost);
}

void ComputeFromInvestmentExpenses(Machine& m) {
  SharedCommon& cb = m.cb;
  rt::DynArray<rt::Currency>& a = cb.AmountsArray;
  auto text = [&](int field) { return cb.EntryText7(field).View(); };
  for (int slot : {kLine5, kLine6, kLine7, kLine8, kScheduleAPart, kScheduleEPart}) a(slot) = rt::Currency();

  a(kLine5) = ValueOrDefault(text(kInvestmentExpenses), a(kExpensesIn));
  a(kLine6) = ExcessOverZero(a(kLine4f), a(kLine5));
  a(kLine7) = ExcessOverZero(a(kLine3), a(kLine6));
  a(kLine8) =
      ExcessOverZero(LesserNotBelowZero(a(kLine3), a(kLine6)), FieldAmount(m, 'C', kDeductionReduction));

  if (a(kLine8) < a(kLine5)) {
    const rt::Currency shortfall = a(kLine8) - a(kLine5);
    const rt::Currency priorDisallowed = FieldAmount(m, 'C', kLine2PriorDisallowed);
    if (priorDisallowed + a(kPriorDisallowedIn) < shortfall) {
      a(kScheduleEPart) = shortfall - priorDisallowed - a(kPriorDisallowedIn);
    }
  } else {
    // The disallowed interest comes off the Schedule E part first. In the example above, if 2,000
    // of the interest is in slot 1099, Schedule E gets 1,000 and Schedule A the other 3,000.
    a(kScheduleEPart) = ExcessOverZero(a(kInterestIn), a(kLine7));
  }
  if (!Text::StartsBlank(text(kScheduleEOverride)))
    a(kScheduleEPart) = FieldAmount(m, 'C', kScheduleEOverride);
  // An entered Schedule A part (C1038) is not taken here: the split always adds up to the deduction.
  a(kScheduleAPart) = a(kLine8) - a(kScheduleEPart);
}

void PostScheduleEPart(Machine& m, Posting posting) {
  SharedCommon& cb = m.cb;
  rt::DynArray<rt::Currency>& a = cb.AmountsArray;
  const rt::Currency activities = a(kScheduleEInterest);
  if (!(activities > rt::Currency())) return;
  const int64_t sign = posting == Posting::kPost ? 1 : -1;
  // The amounts are worked out anew on each call, so a posting must be taken back before slots
  // 1110 and 1774 or the entered override change; otherwise a different amount would come off.
  const rt::Currency part = ValueOrDefault(cb.EntryText7(kScheduleEOverride).View(), a(kScheduleEPart));
  const rt::Currency rest = activities - part;
  a(313) += part * sign;
  a(kScheduleETotal) -= part * sign;
  // The test uses the rest before the sign is applied, so posting and taking back reach the same
  // slot.
  a(rest >= rt::Currency() ? kActivitiesGain : kActivitiesLoss) += rest * sign;
  a(kRentalAndRoyaltyTotal) += rest * sign;
  // With activities of 1,000 and a part of 600, slot 313 rises by 600, and slots 341, 1796 and
  // 1798 each by 400. With a part of 1,200 the rest of -200 goes to slot 1797 instead, and slots
  // 341 and 1798 fall by 200.
  a(kScheduleETotal) += activities * sign;
}

}  // namespace taxsuite::ICOMP28
