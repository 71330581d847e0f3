#include "calc_individual/ICOMP65.h"

#include "calc_business/CALCMSC1.h"
#include "calc_individual/TaxHelpers.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP65 {

namespace {
using Text::StartsBlank;
using namespace TaxHelpers;
using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;

constexpr int kFirstSlot = 360;
constexpr int kLastSlot = 374;
// The income limits are on adjusted gross income (line 32), not on the total adjustments of slot 30.
constexpr int kAdjustedGrossIncome = 31;
constexpr int kTaxpayerDisabled = 1026;
constexpr int kSpouseDisabled = 1027;
constexpr int kSeparateNotEligible = 158;
constexpr int kEnteredCredit = 1220;

// Part III of Schedule R, by line.
constexpr int kInitialAmount = 360;     // 10
constexpr int kDisabilityIncome = 361;  // 11
constexpr int kSmallerAmount = 362;     // 12
constexpr int kNontaxableBenefits = 363;
constexpr int kNontaxableTotal = 364;
constexpr int kIncomeCopy = 365;
constexpr int kIncomeLimit = 366;  // 15
constexpr int kOverLimit = 367;
constexpr int kHalfOverLimit = 368;
constexpr int kReductions = 369;
constexpr int kAmountLeft = 370;
constexpr int kCredit = 371;
constexpr int kCreditBeforeEntered = 372;

// Slots of the rest of the return.
constexpr int kSocialSecurity = 19;
constexpr int kTaxableSocialSecurity = 20;
constexpr int kTotalIncome = 22;
constexpr int kRegularTax = 52;
constexpr int kTentativeMinimumTax = 1337;

// Entered amounts (class C) and person elements.
constexpr int kTaxpayerDisabilityIncome = 2518;  // with person element 14
constexpr int kSpouseDisabilityIncome = 2519;    // with person element 15
constexpr int kFurtherNontaxable = 2520;
constexpr int kOtherIncomeDeducted = 130;
constexpr int kOtherIncomeEntered = 1792;

struct Person {
  bool aged;  // 65 or older
  bool disabled;
  bool Qualifies() const { return aged || disabled; }
};

bool Eligible(const Machine& m, rt::Currency income, rt::Currency nontaxable, const Person& taxpayer,
              const Person& spouse) {
  switch (m.cb.FilingStatus) {
    case 2: {
      const bool both = taxpayer.Qualifies() && spouse.Qualifies();
      if (income >= rt::Currency::FromInt(20000) && !(both && nontaxable < rt::Currency::FromInt(5000)))
        return false;
      return !both || (income < rt::Currency::FromInt(25000) && nontaxable < rt::Currency::FromInt(7500));
    }
    case 3:
      return income < rt::Currency::FromInt(12500) && nontaxable < rt::Currency::FromInt(3750);
    default:  // single, head of household, qualifying widow(er)
      return income < rt::Currency::FromInt(17500) && nontaxable < rt::Currency::FromInt(5000);
  }
}

// The box of Part I that applies, 0 for none.
int BoxOf(const Machine& m, const Person& taxpayer, const Person& spouse) {
  switch (m.cb.FilingStatus) {
    case 2:
      if (taxpayer.aged && spouse.aged) return 3;
      if (!taxpayer.aged && !spouse.aged) {
        if (taxpayer.disabled && spouse.disabled) return 5;
        return taxpayer.disabled || spouse.disabled ? 4 : 0;
      }
      return (taxpayer.aged ? spouse.disabled : taxpayer.disabled) ? 6 : 7;
    case 3:
      if (taxpayer.aged) return 8;
      return taxpayer.disabled ? 9 : 0;
    default:
      if (taxpayer.aged) return 1;
      return taxpayer.disabled ? 2 : 0;
  }
}

rt::Currency InitialAmount(int box) {
  switch (box) {
    case 3:
    case 5:
    case 6:
      return rt::Currency::FromInt(7500);
    case 8:
    case 9:
      return rt::Currency::FromInt(3750);
    default:
      return rt::Currency::FromInt(5000);
  }
}

rt::Currency IncomeLimit(int box) {
  switch (box) {
    case 1:
    case 2:
      return rt::Currency::FromInt(7500);
    case 8:
    case 9:
      return rt::Currency::FromInt(5000);
    default:
      return rt::Currency::FromInt(10000);
  }
}

rt::Currency DisabilityIncome(const Machine& m, int box, const Person& taxpayer, const Person& spouse) {
  const rt::Currency own = FieldAmount(m, 'C', kTaxpayerDisabilityIncome) + m.cb.PersonAmounts(14);
  const rt::Currency spouses = FieldAmount(m, 'C', kSpouseDisabilityIncome) + m.cb.PersonAmounts(15);
  switch (box) {
    case 6:  // the disabled one is the spouse under 65
      return (taxpayer.aged ? spouses : own) + rt::Currency::FromInt(5000);
    case 4:
      return spouse.disabled ? spouses : own;
    case 5:
      return own + spouses;
    default:
      return own;
  }
}

bool HasDisabilityLine(int box) {
  return box == 2 || box == 4 || box == 5 || box == 6 || box == 9;
}

// Where the minimum tax may apply, the credit may not take the regular tax below the tentative minimum tax.
// The care credit of this run is not known yet (slot 53 still holds the last run's), so the line of Form 1040
// takes it off afterwards.
void LimitByTentativeMinimumTax(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const int16_t status = m.cb.FilingStatus;
  const rt::Currency exemption = rt::Currency::FromInt(status == 2 || status == 5 ? 45000
                                                       : status == 3              ? 22500
                                                                                  : 33750);
  const rt::Currency income = rt::Abs(FieldAmount(m, 'C', kOtherIncomeDeducted) + a(1451)) + a(kTotalIncome) +
                              FieldAmount(m, 'C', kOtherIncomeEntered);
  if (!(income > exemption && HasMinimumTaxItems(m))) return;
  const rt::Currency room = ExcessOverZero(a(kRegularTax), a(kTentativeMinimumTax));
  if (a(kCredit) > room) a(kCredit) = room;
}
}  // namespace

void ComputeScheduleR(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, kFirstSlot, kLastSlot);
  const rt::Currency nontaxable = ExcessOverZero(a(kSocialSecurity), a(kTaxableSocialSecurity));
  const Person taxpayer{m.cb.PersonAges(1) >= 65, FlagIs(m, kTaxpayerDisabled, 'Y')};
  const Person spouse{m.cb.PersonAges(2) >= 65, FlagIs(m, kSpouseDisabled, 'Y')};

  // A separate filer who lived with the spouse has no box at all.
  if (m.cb.FilingStatus == 3 && FlagIs(m, kSeparateNotEligible, 'Y')) return;
  if (!Eligible(m, a(kAdjustedGrossIncome), nontaxable, taxpayer, spouse)) return;
  const int box = BoxOf(m, taxpayer, spouse);
  if (box == 0) return;

  a(kInitialAmount) = InitialAmount(box);
  if (HasDisabilityLine(box)) {
    a(kDisabilityIncome) = DisabilityIncome(m, box, taxpayer, spouse);
    a(kSmallerAmount) = LesserNotBelowZero(a(kInitialAmount), a(kDisabilityIncome));
  } else {
    a(kSmallerAmount) = a(kInitialAmount);
  }
  a(kNontaxableBenefits) = nontaxable;
  a(kNontaxableTotal) = FieldAmount(m, 'C', kFurtherNontaxable) + a(kNontaxableBenefits);
  a(kIncomeCopy) = a(kAdjustedGrossIncome);
  a(kIncomeLimit) = IncomeLimit(box);
  a(kOverLimit) = ExcessOverZero(a(kIncomeCopy), a(kIncomeLimit));
  a(kHalfOverLimit) = rt::RoundedProduct(a(kOverLimit).ToDouble() / 2);
  a(kReductions) = a(kNontaxableTotal) + a(kHalfOverLimit);
  a(kAmountLeft) = a(kSmallerAmount) - a(kReductions);
  if (a(kAmountLeft) > rt::Currency{}) a(kCredit) = rt::RoundHalfUp(a(kAmountLeft) * rt::ToCurrency(0.15));

  LimitByTentativeMinimumTax(m);

  a(kCreditBeforeEntered) = a(kCredit);
  const auto entered = m.cb.EntryText7(kEnteredCredit).View();
  if (!StartsBlank(entered) && rt::Val(entered) >= 0) a(kCredit) = FieldAmount(m, 'C', kEnteredCredit);
}

}  // namespace taxsuite::ICOMP65
