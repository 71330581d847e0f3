/*
 * Splits the capital loss that this year's deduction does not use into a short-term and a
 * long-term carryover, in slots 290 and 457. It first finds how much of the allowed loss the
 * income really absorbs, then uses that amount against the short-term loss and only what is left
 * against the long-term loss. The worksheet is cleared first, and stays so when nothing can carry
 * over.
 */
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
constexpr int kAltIncome = 1156;  // the alternative status's income and deductions
constexpr int kAltDeductions = 1157;
constexpr int kAlternativeAnswer = 609;  // class A

// The carryover worksheet, by line.
constexpr int kIncomeFigure = 281;        // 1
constexpr int kLossAsPositive = 282;      // 2
constexpr int kIncomeWithLoss = 283;      // 3
constexpr int kSmallerOf2And3 = 284;      // 4
constexpr int kShortTermLoss = 285;       // 5
constexpr int kLongTermGain = 286;        // 6
constexpr int kLine4Copy = 287;           // 7
constexpr int kGainAndLine4 = 288;        // 8
constexpr int kShortTermCarryover = 290;  // 9
constexpr int kLongTermLoss = 291;        // 10
constexpr int kShortTermGain = 292;       // 11
constexpr int kLine4LessLine5 = 455;      // 12
constexpr int kGainAndLine12 = 456;       // 13
constexpr int kLongTermCarryover = 457;   // 14
constexpr int kLastShortTermSlot = 294;

// Later lines rely on these zeros: the gain and short-term loss slots are read even when their
// branch did not fill them. Slot 289 lies between the ranges and is not touched.
void Clear(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, kIncomeFigure, kGainAndLine4);
  ClearSlots(a, kShortTermCarryover, kLastShortTermSlot);
  ClearSlots(a, kLine4LessLine5, kLongTermCarryover);
}

// Taxable income, or the alternative status's income less its deductions when that is computed.
Currency TaxableIncomeFigure(const Machine& m) {
  const auto& a = m.cb.AmountsArray;
  if (FlagIs(m, kAlternativeAnswer, 'Y')) return a(kAltIncome) - a(kAltDeductions);
  return a(kTaxableIncome);
}
}  // namespace

void ComputeCapitalLossCarryover(Machine& m) {
  auto& a = m.cb.AmountsArray;
  Clear(m);
  const Currency income = TaxableIncomeFigure(m);
  const bool limited = Abs(a(kNetLoss)) > Abs(a(kAllowedLoss));
  // A carryover needs an allowed loss, and either a net loss larger than it or a negative income.
  // A loss allowed in full against income of zero or more leaves nothing to carry.
  if (!(Abs(a(kAllowedLoss)) > Currency()) || !(limited || income < Currency())) return;

  a(kIncomeFigure) = income;
  a(kLossAsPositive) = Abs(a(kAllowedLoss));
  a(kIncomeWithLoss) = a(kIncomeFigure) + a(kLossAsPositive);
  // Negative income uses up less of the loss: income of -1,000 with 3,000 allowed gives 2,000, and
  // income of -5,000 gives zero, so the whole loss carries over.
  if (a(kIncomeWithLoss) < Currency()) a(kIncomeWithLoss) = Currency();
  a(kSmallerOf2And3) = CALCMSC1::LesserNotBelowZero(a(kLossAsPositive), a(kIncomeWithLoss));

  const Currency shortTerm = a(kNetShortTerm);
  const Currency longTerm = a(kNetLongTerm);
  if (shortTerm < Currency()) {
    a(kShortTermLoss) = Abs(shortTerm);
    if (longTerm > Currency()) a(kLongTermGain) = longTerm;
    a(kLine4Copy) = a(kSmallerOf2And3);
    a(kGainAndLine4) = a(kLongTermGain) + a(kLine4Copy);
    a(kShortTermCarryover) = ExcessOverZero(a(kShortTermLoss), a(kGainAndLine4));
  }
  if (longTerm < Currency()) {
    a(kLongTermLoss) = Abs(longTerm);
    if (shortTerm > Currency()) a(kShortTermGain) = shortTerm;
    // With 3,000 absorbed, a short-term loss of 2,000 and a long-term loss of 5,000, the
    // short-term loss is used up, 1,000 is left here, and 4,000 carries over as long-term.
    a(kLine4LessLine5) = ExcessOverZero(a(kSmallerOf2And3), a(kShortTermLoss));
    a(kGainAndLine12) = a(kShortTermGain) + a(kLine4LessLine5);
    a(kLongTermCarryover) = ExcessOverZero(a(kLongTermLoss), a(kGainAndLine12));
  }
}

}  // namespace taxsuite::ICOMP77
