/*
 * Taxes a child's investment income above an allowance at the parent's rate. It adds that income
 * to the parent's, measures how much the parent's tax rises, takes the child's share of the rise
 * and adds the child's own tax on the remainder. The result is never below the tax on the child's
 * whole income at the child's own rates. It relies on slots already filled by the deduction,
 * taxable income and capital gain worksheet steps, and sets TaxMethod to 7 when the form applies.
 */
#include "calc_individual/ICOMP62.h"

#include <cstdint>

#include "calc_business/CALCMSC1.h"
#include "calc_individual/CALCTAX.h"
#include "calc_individual/ICOMP61.h"
#include "calc_individual/TaxHelpers.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP62 {

namespace {

using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;
using rt::Currency;

constexpr int kWages = 3;
constexpr int kBusinessIncome = 8;
constexpr int kFarmIncome = 17;
constexpr int kTotalIncome = 22;
constexpr int kAdjustedGrossIncome = 31;
constexpr int kPage2Income = 36;
constexpr int kStandard = 38;
constexpr int kItemized = 39;
constexpr int kDeductionTaken = 40;
constexpr int kExemptions = 42;
constexpr int kTaxableIncome = 43;
constexpr int kScheduleATotal = 178;
constexpr int kShortTermGain = 247;
constexpr int kLongTermGain = 265;
constexpr int kNetGain = 270;
constexpr int kDeductibleLoss = 271;
constexpr int kTaxMethodCopy = 452;
constexpr int kCapitalGainTax = 464;

constexpr int kInvestmentIncome = 1484;
constexpr int kAllowance = 1485;
constexpr int kNetInvestmentIncome = 1486;
constexpr int kChildTaxable = 1487;
constexpr int kAtParentRate = 1488;
constexpr int kParentWithChildren = 1489;
constexpr int kParentTax = 1490;
constexpr int kParentTaxIncrease = 1491;
constexpr int kChildrenAmounts = 1492;
constexpr int kChildShare = 1493;
constexpr int kChildPart = 1494;
constexpr int kChildRest = 1495;
constexpr int kChildRestTax = 1496;
constexpr int kSumOfTaxes = 1497;
constexpr int kWholeIncomeTax = 1498;
constexpr int kForm8615Tax = 1499;
constexpr int kParentGain = 1500;
constexpr int kParentGainReduced = 1501;
constexpr int kChildGainUsed = 3477;

constexpr int64_t kAllowanceBase = 1300;

// The regular tax, leaving TaxMethod as it was.
Currency TaxKeepingMethod(Machine& m, int16_t status, Currency income) {
  // These are trial computations on partial or combined incomes, so the method they set must not
  // become that of the return.
  int16_t method = m.cb.TaxMethod;
  Currency tax;
  CALCTAX::ComputeRegularTax(m, status, income, tax);
  m.cb.TaxMethod = method;
  return tax;
}

// The 28 percent method when the income is above the 31 percent floor, else the regular tax; records the gain
// used in gainSlot.
Currency RateTax(Machine& m, int16_t status, Currency income, Currency gain, int gainSlot) {
  ICOMP61::BracketFloors floors = ICOMP61::RegularFloors(status);
  // The gain slot is not written on this path and keeps the zero set at the start of
  // ComputeForm8615.
  if (income <= floors.rate31) return TaxKeepingMethod(m, status, income);
  int16_t method = m.cb.TaxMethod;
  ICOMP61::Worksheet w = ICOMP61::FillWorksheet(m, status, income, gain, floors.rate28);
  m.cb.TaxMethod = method;
  m.cb.AmountsArray(gainSlot) = gain;
  return w.line13;
}

Currency InvestmentIncome(const Machine& m) {
  const auto& a = m.cb.AmountsArray;
  Currency earned = a(kWages) + a(kBusinessIncome) + a(kFarmIncome);
  // With no earned income, the whole adjusted gross income counts as investment income.
  if (earned.IsZero()) return a(kAdjustedGrossIncome);
  auto nonZero = [&](int slot) { return rt::ToInt64(a(slot)) != 0; };
  bool addBack = nonZero(679) || nonZero(697) || nonZero(704) || a(kBusinessIncome) < Currency() ||
                 a(kFarmIncome) < Currency() || TaxHelpers::IsEntered(m.cb.EntryText7(130)) ||
                 !a(1451).IsZero();
  Currency income = a(kTotalIncome);
  if (addBack) income += a(1451) + FieldAmount(m, 'C', 130) + a(695);
  // Subtracting a loss adds it back: total income of 4,000 with wages of 1,000 and a business loss
  // of 500 gives 3,500 before the other adjustments.
  return income - FieldAmount(m, 'C', 145) - a(kFarmIncome) - a(kBusinessIncome) - a(kWages);
}

// The child's capital gain inside the net investment income.
Currency ChildGain(const Machine& m) {
  const auto& a = m.cb.AmountsArray;
  Currency g = a(kLongTermGain) > Currency() ? a(kLongTermGain) : Currency();
  // A short-term loss uses up the gain but never turns it negative: 3,000 with a loss of 1,000
  // leaves 2,000.
  if (a(kShortTermGain) < Currency()) g = ExcessOverZero(g, rt::Abs(a(kShortTermGain)));
  Currency taken = FieldAmount(m, 'C', 1573);
  // Equal amounts mean that taxable income did not cap the net investment income, so the gain
  // bears its share of the allowance. Otherwise it bears a share of the deductions and exemptions.
  if (a(kNetInvestmentIncome) == a(kAtParentRate)) {
    // The divisor cannot be zero, because the caller has already returned for investment income of
    // 1,300 or less. A gain of 2,000 in investment income of 4,000 gives 0.5, which takes 650 off
    // under the basic allowance.
    Currency r = rt::ToCurrency(rt::Divide(g, a(kInvestmentIncome)));
    if (a(kAllowance) == Currency::FromInt(kAllowanceBase))
      return g - rt::RoundHalfUp(r * Currency::FromInt(kAllowanceBase));
    return (g - taken) - rt::RoundHalfUp(r * Currency::FromInt(650));
  }
  Currency d = a(kItemized) > a(kStandard) ? a(kExemptions) - taken + a(kScheduleATotal)
                                           : a(kExemptions) + a(kDeductionTaken);
  // no adjusted gross income to share by: none of the gain is taken off
  Currency r = a(kPage2Income).IsZero() ? Currency() : rt::ToCurrency(rt::Divide(g, a(kPage2Income)));
  // A gain of 2,000 in income of 10,000 has a ratio of 0.2; deductions and exemptions of 4,000
  // then take off 800.
  return (g - taken) - rt::RoundHalfUp(d * r);
}

}  // namespace

void ComputeForm8615(Machine& m) {
  auto& a = m.cb.AmountsArray;
  // Cleared ahead of the early returns, so a return that does not need the form ends with a zero
  // Form 8615 tax.
  ClearSlots(a, kInvestmentIncome, kParentGainReduced);
  a(kChildGainUsed) = Currency();

  if (!FlagIs(m, 455, 'Y')) return;
  // An entered tax replaces the whole computation, and the worksheet lines stay 0.
  if (TaxHelpers::IsEntered(m.cb.EntryText7(1378))) {
    m.cb.TaxMethod = 7;
    a(kTaxMethodCopy) = Currency::FromInt(7);
    a(kForm8615Tax) = FieldAmount(m, 'C', 1378);
    return;
  }

  a(kInvestmentIncome) = InvestmentIncome(m);
  if (a(kInvestmentIncome) <= Currency::FromInt(kAllowanceBase)) return;
  // When the deduction taken equals the itemized amount, an entry of 900 in C1233 raises the
  // allowance to 1,550, while an entry of 500 gives 1,150 and leaves it at 1,300.
  a(kAllowance) = a(kItemized) == a(kDeductionTaken)
                      ? CALCMSC1::GreaterOf(FieldAmount(m, 'C', 1233) + Currency::FromInt(650),
                                            Currency::FromInt(kAllowanceBase))
                      : Currency::FromInt(kAllowanceBase);
  a(kNetInvestmentIncome) = a(kInvestmentIncome) - a(kAllowance);
  if (a(kNetInvestmentIncome) <= Currency()) return;
  a(kChildTaxable) = a(kTaxableIncome);
  // The child's deductions can bring taxable income below the net investment income, and no more
  // than the taxable income can be taxed at the parent's rate.
  a(kAtParentRate) = LesserNotBelowZero(a(kNetInvestmentIncome), a(kChildTaxable));

  // At the parent's rate.
  a(kParentWithChildren) = FieldAmount(m, 'C', 1234) + a(kAtParentRate) + FieldAmount(m, 'C', 1235);
  int16_t parent = rt::ToInt16(rt::Val(m.cb.ReturnFlags(456).View()));
  // A blank or zero parent status is treated as joint.
  if (parent == 0) parent = 2;
  Currency parentGain;
  // RateTax ignores the gain at or below this floor, so it is left at 0 there.
  if (a(kParentWithChildren) > ICOMP61::RegularFloors(parent).rate31) {
    Currency s = FieldAmount(m, 'C', 1568) + FieldAmount(m, 'C', 1569);
    if (s > Currency()) {
      // With -2,000 in C1568 and 5,000 in C1569 the gain is 3,000; with 1,000 in C1568 it is
      // 5,000, since the lesser of C1569 and the sum counts.
      parentGain = LesserNotBelowZero(FieldAmount(m, 'C', 1569), s);
    } else {
      parentGain = LesserNotBelowZero(rt::Abs(s), Currency::FromInt(parent == 3 ? 1500 : 3000));
    }
    parentGain += FieldAmount(m, 'C', 1570);
    if (a(kNetGain) > Currency()) parentGain += ChildGain(m);
    parentGain = ExcessOverZero(parentGain, FieldAmount(m, 'C', 1518));
  }
  a(kParentTax) = RateTax(m, parent, a(kParentWithChildren), parentGain, kParentGain);
  if (FlagIs(m, 460, '3')) {
    a(kParentGainReduced) =
        LesserNotBelowZero(FieldAmount(m, 'C', 1569), FieldAmount(m, 'C', 1568) + FieldAmount(m, 'C', 1569)) -
        FieldAmount(m, 'C', 1518);
  }
  a(kParentTaxIncrease) = a(kParentTax) - FieldAmount(m, 'C', 1236);

  // The child's part of the parent's increase.
  if (FieldAmount(m, 'C', 1235).IsZero()) {
    a(kChildPart) = a(kParentTaxIncrease);
  } else {
    a(kChildrenAmounts) = FieldAmount(m, 'C', 1235) + a(kAtParentRate);
    // If the two amounts cancel out, the share stays 0 and so does the child's part.
    if (!a(kChildrenAmounts).IsZero()) {
      // to whole hundredths
      double share = rt::RoundHalfUp(rt::Divide(a(kAtParentRate), a(kChildrenAmounts)) * 100) / 100;
      // A negative amount in C1235 can push the ratio over 1, hence the cap.
      a(kChildShare) = share > 1 ? Currency::FromInt(1) : rt::ToCurrency(share);
    }
    a(kChildPart) = rt::RoundHalfUp(a(kParentTaxIncrease) * a(kChildShare));
  }

  // The rest at the child's own rate.
  a(kChildRest) = ExcessOverZero(a(kChildTaxable), a(kAtParentRate));
  int16_t child = m.cb.FilingStatus;
  Currency childGain;
  if (a(kChildRest) > ICOMP61::RegularFloors(child).rate31) {
    childGain = ExcessOverZero(a(kNetGain) > Currency() ? ChildGain(m) : a(kDeductibleLoss),
                               FieldAmount(m, 'C', 1548));
  }
  a(kChildRestTax) = RateTax(m, child, a(kChildRest), childGain, kChildGainUsed);

  a(kSumOfTaxes) = a(kChildPart) + a(kChildRestTax);
  // A nonzero slot 464 already holds the lesser of the worksheet tax and the regular tax on the
  // child's income, so it is used as it is.
  if (!a(kCapitalGainTax).IsZero()) {
    a(kWholeIncomeTax) = a(kCapitalGainTax);
  } else {
    // Called without saving TaxMethod, because the method is set to 7 right after; that assignment
    // has to stay below this call.
    CALCTAX::ComputeRegularTax(m, child, a(kTaxableIncome), a(kWholeIncomeTax));
  }
  a(kForm8615Tax) = CALCMSC1::GreaterOf(a(kSumOfTaxes), a(kWholeIncomeTax));
  m.cb.TaxMethod = 7;
  a(kTaxMethodCopy) = Currency::FromInt(7);
}

}  // namespace taxsuite::ICOMP62
