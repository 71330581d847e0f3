/*
 * Computes the dependent care credit of Form 2441 into slots 650 to 664 of AmountsArray, with the
 * credit itself in 661. An entered credit bypasses the computation; otherwise expenses are limited
 * by a dollar amount, excluded benefits and earned income, then multiplied by a percentage that
 * depends on income. A prior-year part can be added at the end. Adjusted gross income, the
 * excluded benefits and the earned-income parts in PersonAmounts are read as they stand, so they
 * must be filled before this runs.
 */
#include "calc_individual/ICOMP57.h"

#include <cstdint>

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP57 {

namespace {
using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;
using Text::StartsBlank;

// The lines of Form 2441, 650 to 664.
constexpr int kFirstSlot = 650;
constexpr int kQualifiedExpenses = 650;
constexpr int kExpensesAllowed = 651;
constexpr int kDollarLimit = 652;
constexpr int kBenefitsExcluded = 653;
constexpr int kLimitLessBenefits = 654;
constexpr int kExpensesWithinLimit = 655;
constexpr int kTaxpayerEarned = 656;
constexpr int kSpouseEarned = 657;  // the taxpayer's when not joint
constexpr int kIncome = 658;
constexpr int kSmallest = 659;
constexpr int kPercentage = 660;
constexpr int kCredit = 661;
constexpr int kExpensesLessBenefits = 662;
constexpr int kEnteredCreditCopy = 663;
constexpr int kPriorYearCredit = 664;
constexpr int kLastSlot = 664;
// Lies outside the range cleared at the start, so the figure put here earlier survives until it is
// read.
constexpr int kExcludedBenefits = 673;  // from the dependent care benefits of stage 5
constexpr int kAdjustedGrossIncome = 31;

// The qualifying-person counts are class E fields.
constexpr int kPersons = 89;
constexpr int kPriorYearPersons = 37;

// Answers (class A, "Y") and entered amounts (class C).
constexpr int kCreditAsEntered = 244;
constexpr int kFurtherExpenses = 245;
constexpr int kBenefitsAnswer = 246;
constexpr int kSeparateAnswer = 80;
constexpr int kPriorYearAnswer = 422;
constexpr int kFirstEarnedFlag = 118;  // triples 118 to 147, amounts C131 to C140
constexpr int kFirstEarnedAmount = 131;
constexpr int kEnteredCredit = 439;
constexpr int kTaxpayerEarnedAddition = 435;
constexpr int kSpouseEarnedAddition = 436;
constexpr int kPriorYearPaid = 104;
constexpr int kPriorYearClaimedBefore = 105;
constexpr int kPriorYearAllowed = 106;
constexpr int kPriorYearFurther = 437;
constexpr int kPriorYearIncome = 101;  // class D

// PersonAmounts: earned-income parts and reductions.
constexpr int kPersonSpouseEarned = 12;
constexpr int kPersonTaxpayerEarned = 13;
constexpr int kPersonSpouseReduction = 95;
constexpr int kPersonTaxpayerReduction = 96;

double Persons(const Machine& m, int field) {
  return rt::Val(m.cb.EntryText21(field).View());
}

rt::Currency DollarLimit(double persons) {
  return rt::Currency::FromInt(persons > 1 ? 4800 : 2400);
}

// The credit percentage of an adjusted gross income: 30 percent up to 10,000, one point less for each
// 2,000 or part of it above, and 20 percent above 28,000.
rt::Currency CreditPercentage(rt::Currency income) {
  // No income means a percentage of 0 and therefore no credit, not the top rate of 30 percent.
  if (income <= rt::Currency{}) return rt::Currency{};
  if (income <= rt::Currency::FromInt(10000)) return rt::ToCurrency(0.30);
  if (income > rt::Currency::FromInt(28000)) return rt::ToCurrency(0.20);
  // The division works on the income taken to a whole number, as an integer division does.
  const int64_t steps = (28000 - rt::ToInt64(income)) / 2000;
  // The quotient drops its fraction, and the added point makes each upper bound belong to its own
  // band. For 15,000, 13,000 / 2,000 gives 6 steps and 27 percent; 28,000 gives 0 steps and 21
  // percent.
  return rt::ToCurrency(0.20 + static_cast<double>(steps + 1) / 100);
}

rt::Currency RoundedCredit(rt::Currency expenses, rt::Currency percentage) {
  return rt::RoundHalfUp(expenses * percentage);
}

// Earned-income entries of flag triples 118..147 with their amounts C131..C140: the taxpayer's parts go
// into taxpayer, the spouse's are summed into spouse.
void AddEarnedIncomeEntries(const Machine& m, rt::Currency& taxpayer, rt::Currency& spouse) {
  for (int k = 0; k <= 9; ++k) {
    const int flag = kFirstEarnedFlag + 3 * k;
    // The second flag of a triple must be "Y" to count the entry and a "Y" in the third leaves it
    // out. The first names the owner: for k = 2 the flags are 124 to 126 and the amount is C133.
    if (!FlagIs(m, flag + 1, 'Y') || FlagIs(m, flag + 2, 'Y')) continue;
    rt::Currency taxpayerPart;
    rt::Currency spousePart;
    const int16_t owner = static_cast<unsigned char>(m.cb.ReturnFlags(flag).View().front());
    CALCMSC1::SplitTaxpayerSpouse(m, owner, FieldAmount(m, 'C', kFirstEarnedAmount + k), taxpayerPart,
                                  spousePart);
    taxpayer += taxpayerPart;
    spouse += spousePart;
  }
}

void CurrentYearCredit(Machine& m) {
  auto& a = m.cb.AmountsArray;
  auto& p = m.cb.PersonAmounts;
  const double persons = Persons(m, kPersons);

  a(kQualifiedExpenses) = CALCMSC1::SumFieldRange(m, "C", 432, 434, 1);
  if (FlagIs(m, kFurtherExpenses, 'Y')) a(kQualifiedExpenses) += CALCMSC1::SumFieldRange(m, "C", 441, 443, 1);
  a(kExpensesAllowed) = a(kQualifiedExpenses);

  if (FlagIs(m, kBenefitsAnswer, 'Y')) {
    a(kExpensesLessBenefits) =
        ExcessOverZero(a(kExpensesAllowed), FieldAmount(m, 'C', 445) - FieldAmount(m, 'C', 2432));
    a(kDollarLimit) = DollarLimit(persons);
    a(kBenefitsExcluded) = a(kExcludedBenefits);
    // With two persons and 3,000 of excluded benefits, 4,800 - 3,000 leaves 1,800, so net expenses
    // of 2,500 are cut to 1,800.
    a(kLimitLessBenefits) = a(kDollarLimit) - a(kBenefitsExcluded);
    // Benefits above the dollar limit end the computation here, and the credit keeps the 0 it was
    // cleared to.
    if (a(kLimitLessBenefits) < rt::Currency{}) {
      a(kExpensesAllowed) = rt::Currency{};
      return;
    }
    a(kExpensesWithinLimit) = LesserNotBelowZero(a(kExpensesLessBenefits), a(kLimitLessBenefits));
    a(kExpensesAllowed) = a(kExpensesWithinLimit);
  }

  if (a(kExpensesAllowed) <= rt::Currency{}) return;
  // Slot 655 is still 0 here only when the benefits branch did not run, because a 0 from that
  // branch has already returned above. The plain dollar limit is then applied; otherwise the
  // reduced limit has done that work.
  if (a(kExpensesWithinLimit).IsZero()) {
    if (a(kExpensesAllowed) > rt::Currency::FromInt(2400) && persons == 1)
      a(kExpensesAllowed) = rt::Currency::FromInt(2400);
    if (a(kExpensesAllowed) > rt::Currency::FromInt(4800) && persons >= 2)
      a(kExpensesAllowed) = rt::Currency::FromInt(4800);
  }

  rt::Currency spouseEntries;
  a(kTaxpayerEarned) = FieldAmount(m, 'C', kTaxpayerEarnedAddition) + p(kPersonTaxpayerEarned);
  // The taxpayer's entries are added straight into slot 656, while the spouse's wait in a local
  // that only a joint return uses.
  AddEarnedIncomeEntries(m, a(kTaxpayerEarned), spouseEntries);
  // This may go below 0; the lesser-of step that follows then yields 0 and no credit.
  a(kTaxpayerEarned) = a(kTaxpayerEarned) - p(kPersonTaxpayerReduction);

  if (m.cb.FilingStatus == 2) {
    a(kSpouseEarned) = FieldAmount(m, 'C', kSpouseEarnedAddition) + p(kPersonSpouseEarned) + spouseEntries;
    a(kSpouseEarned) = ExcessOverZero(a(kSpouseEarned), p(kPersonSpouseReduction));
    // On a joint return the smallest of three amounts counts, so a spouse without earned income
    // brings the credit to 0.
    a(kSmallest) =
        LesserNotBelowZero(LesserNotBelowZero(a(kExpensesAllowed), a(kTaxpayerEarned)), a(kSpouseEarned));
  } else {
    a(kSpouseEarned) = a(kTaxpayerEarned);
    a(kSmallest) = LesserNotBelowZero(a(kExpensesAllowed), a(kTaxpayerEarned));
  }
  a(kIncome) = a(kAdjustedGrossIncome);
  a(kPercentage) = CreditPercentage(a(kIncome));
  a(kCredit) = RoundedCredit(a(kSmallest), a(kPercentage));
}

// Expenses of the prior year paid this year, at the prior year's percentage.
void PriorYearCredit(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const rt::Currency paid = FieldAmount(m, 'C', kPriorYearPaid);
  const rt::Currency expenses = paid + FieldAmount(m, 'C', kPriorYearFurther);
  // A blank prior-year count falls back on this year's number of persons.
  const int personsField =
      StartsBlank(m.cb.EntryText21(kPriorYearPersons).View()) ? kPersons : kPriorYearPersons;
  const rt::Currency limit = DollarLimit(Persons(m, personsField));
  const rt::Currency allowed = LesserNotBelowZero(limit - FieldAmount(m, 'C', kPriorYearClaimedBefore),
                                                  FieldAmount(m, 'C', kPriorYearAllowed));
  const rt::Currency qualified = LesserNotBelowZero(expenses, allowed);
  // What is taken off as already claimed is the paid amount, up to C106. With 1,000 paid, 500
  // further, 1,000 claimed before, C106 at 5,000 and one person, 1,400 qualifies, 1,000 comes off
  // and 400 earns the credit.
  const rt::Currency claimed = LesserNotBelowZero(paid, FieldAmount(m, 'C', kPriorYearAllowed));
  a(kPriorYearCredit) =
      RoundedCredit(qualified - claimed, CreditPercentage(FieldAmount(m, 'D', kPriorYearIncome)));
  a(kCredit) += a(kPriorYearCredit);
}
}  // namespace

void ComputeForm2441(Machine& m) {
  auto& a = m.cb.AmountsArray;
  // The early returns below rely on this: without it a return that no longer qualifies would keep
  // the last run's credit.
  ClearSlots(a, kFirstSlot, kLastSlot);

  if (FlagIs(m, kCreditAsEntered, 'Y')) {
    a(kCredit) = FieldAmount(m, 'C', kEnteredCredit);
    a(kEnteredCreditCopy) = a(kCredit);
    return;
  }
  if (Persons(m, kPersons) < 1) return;
  // Filing status 3 gets no computed credit unless answer 80 is "Y".
  if (m.cb.FilingStatus == 3 && !FlagIs(m, kSeparateAnswer, 'Y')) return;

  CurrentYearCredit(m);
  // Has to follow the current-year part, which assigns slot 661, whereas this one adds to it. It
  // runs even when the current-year part stopped early with no credit.
  if (FlagIs(m, kPriorYearAnswer, 'Y')) PriorYearCredit(m);
  // The prior-year part is negative when more was claimed than qualifies, and it may outweigh this
  // year's credit.
  if (a(kCredit) < rt::Currency{}) a(kCredit) = rt::Currency{};
}

}  // namespace taxsuite::ICOMP57
