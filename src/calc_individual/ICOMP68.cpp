/*
 * Settles the alternative minimum tax from figures that already stand in the amounts array and
 * writes it to two slots, 1345 and its copy 3408. An entry in C1152 replaces the computation.
 * Otherwise the tentative tax after its credit is set against the regular tax after its own, and
 * the excess is the tax, unless A455 is "Y", when ApplySharedFigure works out a share of a group
 * figure.
 */
#include "calc_individual/ICOMP68.h"

#include "calc_business/CALCMSC1.h"
#include "calc_individual/TaxHelpers.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP68 {

namespace {

using CALCMSC1::ExcessOverZero;
using rt::Currency;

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

void SetAmt(Machine& m, Currency tax) {
  m.cb.AmountsArray(kAmt) = tax;
  m.cb.AmountsArray(kAmtCopy) = tax;
}

// The tax when only a share of a group figure is owed.
void ApplySharedFigure(Machine& m) {
  auto& a = m.cb.AmountsArray;
  Currency group =
      ExcessOverZero(FieldAmount(m, 'C', 1237) + a(kTentative) + FieldAmount(m, 'C', 1238),
                     FieldAmount(m, 'C', 1239) + a(kRegularLessCredit) + FieldAmount(m, 'C', 1240));
  Currency rest = group - FieldAmount(m, 'C', 1241);
  if (group <= Currency() || rest <= Currency()) {
    SetAmt(m, Currency());
    a(kNoTaxFlag) = Currency::FromInt(1);
    return;
  }
  Currency own = a(kTentative) - a(kRegularLessCredit);
  Currency all = FieldAmount(m, 'C', 1242) + own;
  // The ratio stays 1 when C1242 is zero, which also avoids dividing zero by zero.
  Currency ratio = Currency::FromInt(1);
  // a group figure that cancels this return's own gives it no share
  if (own != all) ratio = all.IsZero() ? Currency() : rt::ToCurrency(rt::Divide(own, all));
  // With 200 left for the group, 100 of its own and 300 in C1242, the ratio is 100 / 400 = 0.25
  // and the share 50. That is below 100, so the tax is 50 and the flag is set.
  Currency share = rt::RoundHalfUp(rest * ratio);
  Currency tax = CALCMSC1::LesserNotBelowZero(own, share);
  if (tax == share && share < own) a(kNoTaxFlag) = Currency::FromInt(1);
  SetAmt(m, tax);
}

}  // namespace

void FinishForm6251(Machine& m) {
  auto& a = m.cb.AmountsArray;
  for (int slot : {kNoTaxFlag, kTentative, kRegularLessCredit, kBeforeShare}) a(slot) = Currency();
  if (TaxHelpers::IsEntered(m.cb.EntryText7(1152))) {
    SetAmt(m, FieldAmount(m, 'C', 1152));
    return;
  }
  if (a(kAfterExemption) <= Currency()) return;

  a(kTentative) = a(kTentativeBeforeCredit) - a(kMinimumTaxForeignCredit);
  Currency regular = FlagIs(m, 609, 'Y') ? a(kAltRegularTax) : a(kRegularTax);
  // C153 is added after the floor at zero, so it counts even when the credit exceeds the tax: tax
  // 500, credit 600 and C153 of 40 give 40.
  a(kRegularLessCredit) = FieldAmount(m, 'C', 153) + ExcessOverZero(regular, a(kForeignTaxCredit));
  a(kBeforeShare) = ExcessOverZero(a(kTentative), a(kRegularLessCredit));
  if (!FlagIs(m, 455, 'Y')) {
    SetAmt(m, a(kBeforeShare));
    return;
  }
  ApplySharedFigure(m);
}

}  // namespace taxsuite::ICOMP68
