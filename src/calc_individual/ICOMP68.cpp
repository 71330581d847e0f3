#include "calc_individual/ICOMP68.h"

#include "calc_business/CALCMSC1.h"
#include "calc_individual/TaxHelpers.h"

namespace taxsuite::ICOMP68 {

namespace {

using CALCMSC1::ExcessOverZero;
using rt::Currency;
using TaxHelpers::Dollars;

constexpr int kRegularTax = 48;
constexpr int kForeignTaxCredit = 55;
constexpr int kAltRegularTax = 430;
constexpr int kNoTaxFlag = 1335;
constexpr int kAfterExemption = 1336;
constexpr int kTentativeBeforeCredit = 1337;
constexpr int kMinimumTaxForeignCredit = 1341;
constexpr int kTentative = 1342;
constexpr int kRegularLessCredit = 1343;
constexpr int kBeforeShare = 1344;
constexpr int kAmt = 1345;
constexpr int kAmtCopy = 3408;

Currency C(const Machine& m, int field) {
  return TaxHelpers::Value(m.cb.EntryText7(field));
}

void SetAmt(Machine& m, Currency tax) {
  m.cb.AmountsArray(kAmt) = tax;
  m.cb.AmountsArray(kAmtCopy) = tax;
}

// The tax when only a share of a group figure is owed.
void ApplySharedFigure(Machine& m) {
  auto& a = m.cb.AmountsArray;
  Currency group = ExcessOverZero(C(m, 1237) + a(kTentative) + C(m, 1238),
                                  C(m, 1239) + a(kRegularLessCredit) + C(m, 1240));
  Currency rest = group - C(m, 1241);
  if (group <= Currency() || rest <= Currency()) {
    SetAmt(m, Currency());
    a(kNoTaxFlag) = Dollars(1);
    return;
  }
  Currency own = a(kTentative) - a(kRegularLessCredit);
  Currency all = C(m, 1242) + own;
  Currency ratio = Dollars(1);
  // a group figure that cancels this return's own gives it no share
  if (own != all) ratio = all.IsZero() ? Currency() : rt::ToCurrency(rt::Divide(own, all));
  Currency share = rt::RoundHalfUp(rest * ratio);
  Currency tax = CALCMSC1::LesserNotBelowZero(own, share);
  if (tax == share && share < own) a(kNoTaxFlag) = Dollars(1);
  SetAmt(m, tax);
}

}  // namespace

void FinishForm6251(Machine& m) {
  auto& a = m.cb.AmountsArray;
  for (int slot : {kNoTaxFlag, kTentative, kRegularLessCredit, kBeforeShare}) a(slot) = Currency();
  if (TaxHelpers::IsEntered(m.cb.EntryText7(1152))) {
    SetAmt(m, C(m, 1152));
    return;
  }
  if (a(kAfterExemption) <= Currency()) return;

  a(kTentative) = a(kTentativeBeforeCredit) - a(kMinimumTaxForeignCredit);
  Currency regular = TaxHelpers::Is(m.cb.ReturnFlags(609), 'Y') ? a(kAltRegularTax) : a(kRegularTax);
  a(kRegularLessCredit) = C(m, 153) + ExcessOverZero(regular, a(kForeignTaxCredit));
  a(kBeforeShare) = ExcessOverZero(a(kTentative), a(kRegularLessCredit));
  if (!TaxHelpers::Is(m.cb.ReturnFlags(455), 'Y')) {
    SetAmt(m, a(kBeforeShare));
    return;
  }
  ApplySharedFigure(m);
}

}  // namespace taxsuite::ICOMP68
