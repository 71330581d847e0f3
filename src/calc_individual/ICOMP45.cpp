#include "calc_individual/ICOMP45.h"

#include "calc_business/CALCMSC1.h"
#include "calc_individual/IncomeAmounts.h"
#include "runtime/Currency.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP45 {

namespace {
using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;
using IncomeAmounts::Half;
using Text::StartsBlank;

constexpr int kTotalIncome = 22;
constexpr int kAdjustedGrossIncome = 31;
constexpr int kAdjustments = 30;
constexpr int kTaxableBenefits = 20;  // line 20b
constexpr int kTaxableFound = 34;     // worksheet line 18
constexpr int kBenefitsCodeWithInterest = 3;

// The amounts of the filing status; a separate filer who lived with the spouse has none.
struct StatusAmounts {
  rt::Currency base;
  rt::Currency second;
  rt::Currency firstTierCap;
  rt::Currency secondBase;
  bool none;
};

StatusAmounts AmountsOf(const Machine& m) {
  if (m.cb.FilingStatus == IncomeAmounts::kMarriedJointly) {
    return {rt::Currency::FromInt(32000), rt::Currency::FromInt(12000), rt::Currency::FromInt(6000),
            rt::Currency::FromInt(44000), false};
  }
  if (m.cb.FilingStatus == IncomeAmounts::kMarriedSeparately && FlagIs(m, 158, 'Y')) {
    return {{}, {}, {}, {}, true};
  }
  return {rt::Currency::FromInt(25000), rt::Currency::FromInt(9000), rt::Currency::FromInt(4500),
          rt::Currency::FromInt(34000), false};
}

// 85 percent: the whole-number part of x x 0.85 + 0.5.
rt::Currency EightyFivePercent(rt::Currency x) {
  return rt::RoundHalfUp(x * rt::ToCurrency(0.85));
}

rt::Currency Smallest(rt::Currency a, rt::Currency b, rt::Currency c) {
  return LesserNotBelowZero(LesserNotBelowZero(a, b), c);
}

void Clear(Machine& m, int first, int last) {
  for (int slot = first; slot <= last; ++slot) m.cb.AmountsArray(slot) = rt::Currency{};
}

// Where a side worksheet keeps its lines from the base amount on.
struct SideSlots {
  int base, overBase, half, firstTierCap, firstTier, secondBase, overSecondBase, overSecondTaxable, total,
      benefitsTaxable;
};
constexpr SideSlots kBeforeIraDeduction{.base = 3835,
                                        .overBase = 3836,
                                        .half = 3837,
                                        .firstTierCap = 2646,
                                        .firstTier = 2647,
                                        .secondBase = 2648,
                                        .overSecondBase = 2649,
                                        .overSecondTaxable = 2650,
                                        .total = 2651,
                                        .benefitsTaxable = 2652};
constexpr SideSlots kWithIraDeduction{.base = 2653,
                                      .overBase = 2654,
                                      .half = 2655,
                                      .firstTierCap = 2656,
                                      .firstTier = 2657,
                                      .secondBase = 2658,
                                      .overSecondBase = 2659,
                                      .overSecondTaxable = 2660,
                                      .total = 2661,
                                      .benefitsTaxable = 2662};

// A separate filer who lived with the spouse compares the income with itself, so nothing is over the base.
void SideWorksheet(Machine& m, const StatusAmounts& amounts, rt::Currency income, const SideSlots& s) {
  auto& a = m.cb.AmountsArray;
  a(s.base) = amounts.none ? income : amounts.base;
  a(s.overBase) = ExcessOverZero(income, a(s.base));
  a(s.half) = Half(a(s.overBase));
  a(s.firstTierCap) = amounts.firstTierCap;
  a(s.firstTier) = Smallest(a(3833), a(s.half), a(s.firstTierCap));
  a(s.secondBase) = amounts.secondBase;
  a(s.overSecondBase) = ExcessOverZero(income, a(s.secondBase));
  a(s.overSecondTaxable) = EightyFivePercent(a(s.overSecondBase));
  a(s.total) = a(s.firstTier) + a(s.overSecondTaxable);
  a(s.benefitsTaxable) = EightyFivePercent(a(746));
}

// Line 20b goes to the person columns by the benefits each received.
void SharePerPerson(Machine& m) {
  auto& p = m.cb.PersonAmounts;
  p(144) = rt::Currency{};
  p(145) = rt::Currency{};
  const rt::Currency taxable = m.cb.AmountsArray(kTaxableBenefits);
  if (taxable.IsZero()) return;
  const rt::Currency taxpayerBenefits = FieldAmount(m, 'C', 127);
  const rt::Currency spouseBenefits = FieldAmount(m, 'C', 128);
  const rt::Currency hundred = rt::Currency::FromInt(100);
  rt::Currency taxpayerPercent = rt::Currency::FromInt(50);
  rt::Currency spousePercent = rt::Currency::FromInt(50);
  if (taxpayerBenefits > rt::Currency{} && spouseBenefits > rt::Currency{}) {
    // The fraction is held in currency, so to four decimal places, before it becomes a percentage.
    taxpayerPercent = rt::ToCurrency(rt::Divide(taxpayerBenefits, taxpayerBenefits + spouseBenefits)) * 100;
    spousePercent = hundred - taxpayerPercent;
  } else if (spouseBenefits > rt::Currency{}) {
    taxpayerPercent = rt::Currency{};
    spousePercent = hundred;
  } else if (taxpayerBenefits > rt::Currency{}) {
    taxpayerPercent = hundred;
    spousePercent = rt::Currency{};
  }
  const auto part = [taxable](rt::Currency percent) {
    return rt::RoundedProduct(taxable.ToDouble() * percent.ToDouble() / 100);
  };
  p(144) += part(taxpayerPercent);
  p(145) += part(spousePercent);
}
}  // namespace

void ComputeTaxableSocialSecurity(Machine& m, int16_t& callCounter) {
  auto& a = m.cb.AmountsArray;
  a(1152) = a(1154) = a(1155) = a(2631) = rt::Currency{};
  ++callCounter;
  const bool firstCall = callCounter == 1;
  const bool secondCall = callCounter == 2;
  if (secondCall) {
    // The first run's tentative amount comes out before the final one goes in.
    a(kTotalIncome) -= a(kTaxableFound);
    a(kAdjustedGrossIncome) -= a(kTaxableFound);
  }

  Clear(m, 746, 754);
  Clear(m, 3586, 3593);
  if (firstCall) {
    Clear(m, 3832, 3838);
    Clear(m, 2646, 2662);
  }
  Clear(m, 3843, 3845);
  a(kTaxableBenefits) = rt::Currency{};
  a(kTaxableFound) = rt::Currency{};

  // The benefits worksheet.
  const StatusAmounts amounts = AmountsOf(m);
  a(746) = a(19);
  a(747) = Half(a(19));
  a(748) = a(kTotalIncome) + FieldAmount(m, 'C', 1792) + a(697);
  if (m.cb.BenefitsCode == kBenefitsCodeWithInterest) {
    a(2631) = a(4) + a(5);
    a(749) = a(747) + a(748);
  } else {
    a(3586) = a(5);
    a(749) = a(747) + a(748) + a(3586);
  }
  a(750) = FieldAmount(m, 'C', 129) + a(kAdjustments);
  a(751) = ExcessOverZero(a(749), a(750));
  a(752) = amounts.base;
  a(753) = ExcessOverZero(a(751), a(752));
  if (a(753) > rt::Currency{}) {
    a(754) = amounts.second;
    a(3587) = ExcessOverZero(a(753), a(754));
    a(3588) = LesserNotBelowZero(a(753), a(754));
    a(3589) = Half(a(3588));
    a(3590) = LesserNotBelowZero(a(747), a(3589));
    a(3591) = EightyFivePercent(a(3587));
    a(3592) = a(3590) + a(3591);
    a(3593) = EightyFivePercent(a(746));
    a(kTaxableFound) = LesserNotBelowZero(a(3592), a(3593));
    if (a(kTaxableFound) > rt::Currency{}) {
      a(kTotalIncome) += a(kTaxableFound);
      a(kAdjustedGrossIncome) = a(kTotalIncome) - a(kAdjustments);
    }
  }

  if (secondCall) {
    if (!StartsBlank(m.cb.EntryText7(108).View())) {
      // A taxable amount entered on the return replaces the one worked out.
      a(kTaxableBenefits) = FieldAmount(m, 'C', 108);
      a(kTotalIncome) = a(kTotalIncome) - a(kTaxableFound) + a(kTaxableBenefits);
      a(kAdjustedGrossIncome) = a(kTotalIncome) - a(kAdjustments);
    } else {
      a(kTaxableBenefits) = a(kTaxableFound);
    }
    callCounter = 0;
    a(1152) = a(kTotalIncome) - a(kTaxableFound) - a(7) - a(3) + a(676) + a(1150);
    a(1154) = a(kAdjustments) - a(24) - a(25) - a(28) + a(1153);
    a(1155) = a(1152) - a(1154);
    SharePerPerson(m);
  }

  // The side worksheets of the IRA deduction: before it (first run) and with it (second run).
  if (firstCall) {
    a(3832) = ExcessOverZero(a(748), a(750));
    a(3833) = a(747);
    a(3834) = a(3832) + a(3833) + a(5) + FieldAmount(m, 'C', 129);
    SideWorksheet(m, amounts, a(3834), kBeforeIraDeduction);
    a(3838) = a(kTaxableFound);
  }
  if (secondCall) {
    a(3843) = a(23) + a(24);
    a(3844) = ExcessOverZero(a(3834), a(3843));
    SideWorksheet(m, amounts, a(3844), kWithIraDeduction);
  }
}

}  // namespace taxsuite::ICOMP45
