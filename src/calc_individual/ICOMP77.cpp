#include "calc_individual/ICOMP77.h"

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP77 {

namespace {
using CALCMSC1::ExcessOverZero;
using rt::Abs;
using rt::Currency;

constexpr int kNetLoss = 270;
constexpr int kAllowedLoss = 271;
constexpr int kNetShortTerm = 247;
constexpr int kNetLongTerm = 265;
constexpr int kTaxableIncome = 41;

void Clear(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, 281, 288);
  ClearSlots(a, 290, 294);
  ClearSlots(a, 455, 457);
}

// Taxable income, or the alternative status's income less its deductions when that is computed.
Currency TaxableIncomeFigure(const Machine& m) {
  const auto& a = m.cb.AmountsArray;
  if (FlagIs(m, 609, 'Y')) return a(1156) - a(1157);
  return a(kTaxableIncome);
}
}  // namespace

void ComputeCapitalLossCarryover(Machine& m) {
  auto& a = m.cb.AmountsArray;
  Clear(m);
  const Currency income = TaxableIncomeFigure(m);
  const bool limited = Abs(a(kNetLoss)) > Abs(a(kAllowedLoss));
  if (!(Abs(a(kAllowedLoss)) > Currency()) || !(limited || income < Currency())) return;

  a(281) = income;
  a(282) = Abs(a(kAllowedLoss));
  a(283) = a(281) + a(282);
  if (a(283) < Currency()) a(283) = Currency();
  a(284) = CALCMSC1::LesserNotBelowZero(a(282), a(283));

  const Currency shortTerm = a(kNetShortTerm);
  const Currency longTerm = a(kNetLongTerm);
  if (shortTerm < Currency()) {
    a(285) = Abs(shortTerm);
    if (longTerm > Currency()) a(286) = longTerm;
    a(287) = a(284);
    a(288) = a(286) + a(287);
    a(290) = ExcessOverZero(a(285), a(288));
  }
  if (longTerm < Currency()) {
    a(291) = Abs(longTerm);
    if (shortTerm > Currency()) a(292) = shortTerm;
    a(455) = ExcessOverZero(a(284), a(285));
    a(456) = a(292) + a(455);
    a(457) = ExcessOverZero(a(291), a(456));
  }
}

}  // namespace taxsuite::ICOMP77
