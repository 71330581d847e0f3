/*
 * Folds both IRA deductions into total adjustments and adjusted gross income.
 */
#include "calc_individual/ICOMP46.h"

#include "runtime/Currency.h"

namespace taxsuite::ICOMP46 {

namespace {
constexpr int kTaxpayerIraDeduction = 23;
constexpr int kSpouseIraDeduction = 24;
constexpr int kTotalAdjustments = 30;
constexpr int kAdjustedGrossIncome = 31;
}  // namespace

void ComputeIraDeduction(Machine& m) {
  auto& amounts = m.cb.AmountsArray;
  const rt::Currency deductions = amounts(kTaxpayerIraDeduction) + amounts(kSpouseIraDeduction);
  // Both slots change in place, so a repeated call on the same values counts the deductions twice.
  amounts(kTotalAdjustments) += deductions;
  amounts(kAdjustedGrossIncome) -= deductions;
}

}  // namespace taxsuite::ICOMP46
