/*
 * Splits dependent care benefits into an excluded and a taxable part, and adds the taxable part to
 * the earned income of the person who received them. The work runs down the form in order, each
 * limit narrowing the one before. Earned income must already be in PersonAmounts, because it is
 * one of the limits and is also added to at the end.
 */
#include "calc_individual/ICOMP43.h"

#include "calc_business/CALCMSC1.h"
#include "calc_individual/IncomeAmounts.h"
#include "runtime/Currency.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP43 {

namespace {
using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;

// Form 2441 Part III, lines 12 to 21.
constexpr int kBenefitsReceived = 665;
constexpr int kBenefitsForfeited = 666;
constexpr int kNetBenefits = 667;
constexpr int kQualifiedExpenses = 668;
constexpr int kSmallerOfBenefitsAndExpenses = 669;
constexpr int kTaxpayerEarnedIncomeLine = 670;
constexpr int kSpouseEarnedIncomeLine = 671;
constexpr int kSmallest = 672;
constexpr int kExcludedBenefits = 673;
constexpr int kTaxableBenefits = 674;

constexpr int kTaxpayerEarnedIncome = 13;
constexpr int kSpouseEarnedIncome = 12;

constexpr int kEnteredDirectly = 244;  // "Y": the taxable benefits are entered in C440
constexpr int kFormPresent = 246;
constexpr int kFurtherExpenses = 245;  // "Y": C441 to C443 are qualified expenses too
constexpr int kReceivedBy = 248;       // "S": the spouse received the benefits
}  // namespace

void ComputeDependentCareBenefits(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, kBenefitsReceived, kTaxableBenefits);

  if (FlagIs(m, kEnteredDirectly, 'Y')) {
    a(kTaxableBenefits) = FieldAmount(m, 'C', 440);
    // A directly entered amount skips the form, and earned income is not raised either.
    return;
  }
  if (!FlagIs(m, kFormPresent, 'Y')) return;

  a(kBenefitsReceived) = FieldAmount(m, 'C', 445);
  a(kBenefitsForfeited) = FieldAmount(m, 'C', 446);
  a(kNetBenefits) = ExcessOverZero(a(kBenefitsReceived), a(kBenefitsForfeited));

  rt::Currency expenses = FieldAmount(m, 'C', 432) + FieldAmount(m, 'C', 433) + FieldAmount(m, 'C', 434);
  if (FlagIs(m, kFurtherExpenses, 'Y'))
    expenses += FieldAmount(m, 'C', 441) + FieldAmount(m, 'C', 442) + FieldAmount(m, 'C', 443);
  // The forfeited benefits in C446 reduce the expenses here as well as the benefits above.
  expenses = FieldAmount(m, 'C', 2432) + expenses + (FieldAmount(m, 'C', 2362) - FieldAmount(m, 'C', 446));
  a(kQualifiedExpenses) = ExcessOverZero(expenses, FieldAmount(m, 'C', 437));
  a(kSmallerOfBenefitsAndExpenses) = LesserNotBelowZero(a(kNetBenefits), a(kQualifiedExpenses));

  const bool joint = IncomeAmounts::IsJoint(m);
  a(kTaxpayerEarnedIncomeLine) = FieldAmount(m, 'C', 435) + m.cb.PersonAmounts(kTaxpayerEarnedIncome);
  // Without a joint return the spouse's line repeats the taxpayer's, and the test below leaves it
  // out.
  a(kSpouseEarnedIncomeLine) = joint ? FieldAmount(m, 'C', 436) + m.cb.PersonAmounts(kSpouseEarnedIncome)
                                     : a(kTaxpayerEarnedIncomeLine);
  rt::Currency smallest = LesserNotBelowZero(a(kSmallerOfBenefitsAndExpenses), a(kTaxpayerEarnedIncomeLine));
  if (joint) smallest = LesserNotBelowZero(smallest, a(kSpouseEarnedIncomeLine));
  a(kSmallest) = smallest;

  const rt::Currency limit =
      rt::Currency::FromInt(m.cb.FilingStatus == IncomeAmounts::kMarriedSeparately ? 2500 : 5000);
  // Benefits of 6,000 with expenses of 7,000 and ample earned income exclude 5,000 and leave 1,000
  // taxable; a separate return excludes 2,500 and leaves 3,500.
  a(kExcludedBenefits) = LesserNotBelowZero(a(kSmallest), limit);
  a(kTaxableBenefits) = ExcessOverZero(a(kNetBenefits), a(kExcludedBenefits));

  // The taxable part is earned income of the one who received it.
  const int receiver = FlagIs(m, kReceivedBy, 'S') ? kSpouseEarnedIncome : kTaxpayerEarnedIncome;
  // Added only after the earned income lines were filled, so the benefits do not raise their own
  // limit. A repeated run needs the earned income worked out afresh first.
  m.cb.PersonAmounts(receiver) += a(kTaxableBenefits);
}

}  // namespace taxsuite::ICOMP43
