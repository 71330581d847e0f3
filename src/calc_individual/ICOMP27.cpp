#include "calc_individual/ICOMP27.h"

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP27 {

namespace {

using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;
using Text::StartsBlank;

constexpr int16_t kFilingSeparate = 3;

// The four credit groups (two entered fields each, from C1383 on) and what the tax on passive income leaves.
constexpr int kFirstGroupField = 1383;
constexpr int kGroup1Credits = 4250;  // rental real estate with active participation; groups 2 to 4 follow
constexpr int kGroup2Credits = 4251;  // rehabilitation and pre-1990 low-income housing
constexpr int kGroup3Credits = 4252;  // later low-income housing
constexpr int kTotalCredits = 4254;
constexpr int kCreditsLeft = 4255;
// Group 1.
constexpr int kGroup1Considered = 4256;
constexpr int kGroup1IncomeLimit = 4257;
constexpr int kGroup1ModifiedIncome = 4258;
constexpr int kGroup1Allowance = 4259;  // its four lines from the limit less the income on
constexpr int kGroup1Allowed = 4263;
// Group 2.
constexpr int kGroup2Open = 4266;
constexpr int kGroup2AfterGroup1 = 4267;
constexpr int kGroup2StillOpen = 4268;
constexpr int kGroup2Considered = 4269;
constexpr int kGroup2IncomeLimit = 4270;
constexpr int kGroup2ModifiedIncome = 4271;
constexpr int kGroup2Allowance = 4272;  // its four lines, as group 1's
constexpr int kGroup2TaxTaken = 4276;
constexpr int kGroup2TaxLeft = 4277;
constexpr int kGroup2Allowed = 4278;
constexpr int kTaxOfAllowance = 2637;  // the tax attributable to the allowance used
// Group 3.
constexpr int kGroup3Open = 4279;
constexpr int kGroup3AfterGroup2 = 4280;
constexpr int kGroup3StillOpen = 4281;
constexpr int kGroup3Considered = 4282;
constexpr int kGroup3Allowed = 4283;
constexpr int kCreditAllowed = 4284;
constexpr int kCreditTaken = 4285;  // the entered credit, else the one allowed
constexpr int kFirstWorksheetSlot = 4250;
constexpr int kLastWorksheetSlot = 4285;

// Slots of other parts of the return.
constexpr int kModifiedIncomeIn = 1735;
constexpr int kPassiveLossAllowanceUsed = 1434;

// Fields (class C unless said).
constexpr int kWorksheetAnswer = 277;          // class A: "Y" computes the worksheet
constexpr int kSeparateLivedWithSpouse = 158;  // class A
constexpr int kModifiedIncomeEntered = 1218;
constexpr int kPassiveIncomeTax = 1391;
constexpr int kGroup1AllowanceTax = 1392;
constexpr int kGroup2AllowanceTax = 1443;
constexpr int kGroup3AllowanceTax = 1444;
constexpr int kEnteredCredit = 1445;

// Two entered amounts of a credit group, added in double precision.
rt::Currency Group(const Machine& m, int firstField) {
  const auto& c = m.cb.EntryText7;
  return rt::ToCurrency(rt::Val(c(firstField).View()) + rt::Val(c(firstField + 1).View()));
}

// Limits and caps that a separate filer has at half.
rt::Currency ByStatus(const Machine& m, int64_t whole) {
  return rt::Currency::FromInt(m.cb.FilingStatus == kFilingSeparate ? whole / 2 : whole);
}

rt::Currency ModifiedIncome(const Machine& m) {
  const auto& field = m.cb.EntryText7(kModifiedIncomeEntered);
  return Text::IsBlank(field.View()) ? m.cb.AmountsArray(kModifiedIncomeIn)
                                     : FieldAmount(m, 'C', kModifiedIncomeEntered);
}

// The four lines of an allowance from first on: what the income stays below its limit, half of it rounded
// up and capped at 25,000 (12,500), the passive-loss allowance already used, and the allowance left.
void StoreAllowanceLeft(Machine& m, int first, rt::Currency belowLimit) {
  auto& a = m.cb.AmountsArray;
  const rt::Currency half = rt::ToCurrency(rt::RoundHalfUp(belowLimit.ToDouble() * 0.5));
  const rt::Currency cap = ByStatus(m, 25000);
  a(first) = belowLimit;
  a(first + 1) = half > cap ? cap : half;
  a(first + 2) = a(kPassiveLossAllowanceUsed);
  a(first + 3) = ExcessOverZero(a(first + 1), a(first + 2));
}

// Groups 1 to 3 of the special allowances; the credit allowed, or nothing when group 2 has no credits
// left to consider (then the tax on passive income and group 1 are all).
rt::Currency SpecialAllowances(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const rt::Currency passiveTax = FieldAmount(m, 'C', kPassiveIncomeTax);
  bool group1 = false;
  if (!a(kGroup1Credits).IsZero()) {
    a(kGroup1Considered) = LesserNotBelowZero(a(kGroup1Credits), a(kCreditsLeft));
    a(kGroup1IncomeLimit) = ByStatus(m, 150000);
    a(kGroup1ModifiedIncome) = ModifiedIncome(m);
    if (a(kGroup1ModifiedIncome) >= a(kGroup1IncomeLimit)) {
      a(kGroup1Allowed) = rt::Currency();
    } else {
      StoreAllowanceLeft(m, kGroup1Allowance, a(kGroup1IncomeLimit) - a(kGroup1ModifiedIncome));
      a(kGroup1Allowed) = LesserNotBelowZero(a(kGroup1Considered), FieldAmount(m, 'C', kGroup1AllowanceTax));
      group1 = true;
    }
  }
  bool group2 = false;
  if (!a(kGroup2Credits).IsZero()) {
    a(kGroup2Open) = a(kCreditsLeft);
    a(kGroup2AfterGroup1) = a(kGroup1Allowed);
    a(kGroup2StillOpen) = ExcessOverZero(a(kGroup2Open), a(kGroup2AfterGroup1));
    if (a(kGroup2StillOpen).IsZero()) return passiveTax + a(kGroup1Allowed);
    a(kGroup2Considered) = LesserNotBelowZero(a(kGroup2Credits), a(kGroup2StillOpen));
    if (group1 && a(kGroup1ModifiedIncome) <= ByStatus(m, 100000)) {
      // No phase-out: the tax of the group 1 allowance.
      a(kTaxOfAllowance) = FieldAmount(m, 'C', kGroup1AllowanceTax);
      a(kGroup2TaxTaken) = a(kGroup2AfterGroup1);
      a(kGroup2TaxLeft) = ExcessOverZero(a(kTaxOfAllowance), a(kGroup2TaxTaken));
      a(kGroup2Allowed) = LesserNotBelowZero(a(kGroup2Considered), a(kGroup2TaxLeft));
    } else {
      a(kGroup2IncomeLimit) = ByStatus(m, 250000);
      a(kGroup2ModifiedIncome) = ModifiedIncome(m);
      if (a(kGroup2ModifiedIncome) >= a(kGroup2IncomeLimit)) {
        a(kGroup2Allowed) = rt::Currency();
      } else {
        StoreAllowanceLeft(m, kGroup2Allowance, a(kGroup2IncomeLimit) - a(kGroup2ModifiedIncome));
        a(kTaxOfAllowance) = FieldAmount(m, 'C', kGroup2AllowanceTax);
        a(kGroup2TaxTaken) = a(kGroup2AfterGroup1);
        a(kGroup2TaxLeft) = ExcessOverZero(a(kTaxOfAllowance), a(kGroup2TaxTaken));
        a(kGroup2Allowed) = LesserNotBelowZero(a(kGroup2Considered), a(kGroup2TaxLeft));
      }
    }
    group2 = true;
  }
  if (!a(kGroup3Credits).IsZero()) {
    a(kGroup3Open) = group2 ? a(kGroup2StillOpen) : ExcessOverZero(a(kCreditsLeft), a(kGroup1Allowed));
    a(kGroup3AfterGroup2) = a(kGroup2Allowed);
    a(kGroup3StillOpen) = ExcessOverZero(a(kGroup3Open), a(kGroup3AfterGroup2));
    if (a(kGroup3StillOpen).IsZero()) {
      a(kGroup3Allowed) = rt::Currency();
    } else {
      a(kGroup3Considered) = LesserNotBelowZero(a(kGroup3Credits), a(kGroup3StillOpen));
      a(kGroup3Allowed) = LesserNotBelowZero(a(kGroup3Considered), FieldAmount(m, 'C', kGroup3AllowanceTax));
    }
  }
  return passiveTax + a(kGroup1Allowed) + a(kGroup2Allowed) + a(kGroup3Allowed);
}

rt::Currency CreditAllowed(Machine& m) {
  auto& a = m.cb.AmountsArray;
  for (int group = 0; group < 4; ++group) a(kGroup1Credits + group) = Group(m, kFirstGroupField + 2 * group);
  a(kTotalCredits) =
      a(kGroup1Credits) + a(kGroup1Credits + 1) + a(kGroup1Credits + 2) + a(kGroup1Credits + 3);
  const rt::Currency passiveTax = FieldAmount(m, 'C', kPassiveIncomeTax);
  a(kCreditsLeft) = ExcessOverZero(a(kTotalCredits), passiveTax);
  if (a(kCreditsLeft).IsZero()) return a(kTotalCredits);  // the tax on net passive income covers every credit
  // A separate filer who lived with the spouse has no special allowance, only the tax on passive income.
  if (m.cb.FilingStatus == kFilingSeparate && FlagIs(m, kSeparateLivedWithSpouse, 'Y')) return passiveTax;
  return SpecialAllowances(m);
}

}  // namespace

void ComputeForm8582CR(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, kFirstWorksheetSlot, kLastWorksheetSlot);
  a(kTaxOfAllowance) = rt::Currency();
  if (!FlagIs(m, kWorksheetAnswer, 'Y')) return;
  a(kCreditAllowed) = CreditAllowed(m);
  a(kCreditTaken) = StartsBlank(m.cb.EntryText7(kEnteredCredit).View()) ? a(kCreditAllowed)
                                                                        : FieldAmount(m, 'C', kEnteredCredit);
}

}  // namespace taxsuite::ICOMP27
