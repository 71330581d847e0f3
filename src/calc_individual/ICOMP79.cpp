#include "calc_individual/ICOMP79.h"

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP79 {

namespace {
constexpr int kTax = 52;
constexpr int kCareCredit = 53;
constexpr int kElderlyCredit = 54;
constexpr int kForeignTaxCredit = 55;
constexpr int kOtherCredits = 58;
constexpr int kMinimumTaxCredit = 59;
constexpr int kTotalCredits = 60;
constexpr int kTaxAfterCredits = 61;
constexpr int kMortgageCredit = 87;
}  // namespace

void ComputeTotalCredits(Machine& m) {
  auto& a = m.cb.AmountsArray;
  // The prior-year minimum tax credit and the mortgage interest credit join the other credits.
  a(kMinimumTaxCredit) = a(1516);
  a(kMortgageCredit) = a(921);
  a(kOtherCredits) = a(kOtherCredits) + a(kMinimumTaxCredit) + a(kMortgageCredit);

  a(kTotalCredits) = a(kCareCredit) + a(kElderlyCredit) + a(kForeignTaxCredit) + a(kOtherCredits) +
                     FieldAmount(m, 'C', 156) + a(1448) + a(1376);
  a(kTaxAfterCredits) = CALCMSC1::ExcessOverZero(a(kTax), a(kTotalCredits));
  // The alternative filing status's tax (slot 1158) after the same credits but the elderly credit.
  a(3504) = a(kTotalCredits) - a(kElderlyCredit);
  a(1159) = CALCMSC1::ExcessOverZero(a(1158), a(3504));
}

}  // namespace taxsuite::ICOMP79
