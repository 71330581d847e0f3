#include "calc_individual/ICOMP43.h"

#include "calc_business/CALCMSC1.h"
#include "calc_individual/IncomeAmounts.h"
#include "runtime/Currency.h"

namespace taxsuite::ICOMP43 {

namespace {
using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;
using IncomeAmounts::C;
using IncomeAmounts::Dollars;
using IncomeAmounts::FlagIs;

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
  for (int slot = kBenefitsReceived; slot <= kTaxableBenefits; ++slot) a(slot) = rt::Currency{};

  if (FlagIs(m, kEnteredDirectly, 'Y')) {
    a(kTaxableBenefits) = C(m, 440);
    return;
  }
  if (!FlagIs(m, kFormPresent, 'Y')) return;

  a(kBenefitsReceived) = C(m, 445);
  a(kBenefitsForfeited) = C(m, 446);
  a(kNetBenefits) = ExcessOverZero(a(kBenefitsReceived), a(kBenefitsForfeited));

  rt::Currency expenses = C(m, 432) + C(m, 433) + C(m, 434);
  if (FlagIs(m, kFurtherExpenses, 'Y')) expenses += C(m, 441) + C(m, 442) + C(m, 443);
  expenses = C(m, 2432) + expenses + (C(m, 2362) - C(m, 446));
  a(kQualifiedExpenses) = ExcessOverZero(expenses, C(m, 437));
  a(kSmallerOfBenefitsAndExpenses) = LesserNotBelowZero(a(kNetBenefits), a(kQualifiedExpenses));

  const bool joint = IncomeAmounts::IsJoint(m);
  a(kTaxpayerEarnedIncomeLine) = C(m, 435) + m.cb.PersonAmounts(kTaxpayerEarnedIncome);
  a(kSpouseEarnedIncomeLine) =
      joint ? C(m, 436) + m.cb.PersonAmounts(kSpouseEarnedIncome) : a(kTaxpayerEarnedIncomeLine);
  rt::Currency smallest = LesserNotBelowZero(a(kSmallerOfBenefitsAndExpenses), a(kTaxpayerEarnedIncomeLine));
  if (joint) smallest = LesserNotBelowZero(smallest, a(kSpouseEarnedIncomeLine));
  a(kSmallest) = smallest;

  const rt::Currency limit = Dollars(m.cb.FilingStatus == IncomeAmounts::kMarriedSeparately ? 2500 : 5000);
  a(kExcludedBenefits) = LesserNotBelowZero(a(kSmallest), limit);
  a(kTaxableBenefits) = ExcessOverZero(a(kNetBenefits), a(kExcludedBenefits));

  // The taxable part is earned income of the one who received it.
  const int receiver = FlagIs(m, kReceivedBy, 'S') ? kSpouseEarnedIncome : kTaxpayerEarnedIncome;
  m.cb.PersonAmounts(receiver) += a(kTaxableBenefits);
}

}  // namespace taxsuite::ICOMP43
