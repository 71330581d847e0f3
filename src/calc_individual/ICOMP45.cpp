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

// Form 1040 lines.
constexpr int kWages = 3;
constexpr int kTaxableInterest = 4;
constexpr int kTaxExemptInterest = 5;
constexpr int kAlimonyReceived = 7;
constexpr int kSocialSecurity = 19;   // line 20a
constexpr int kTaxableBenefits = 20;  // line 20b
constexpr int kTotalIncome = 22;
constexpr int kIraDeduction = 23;  // 23a, and 23b in the next slot
constexpr int kHalfSelfEmploymentTax = 25;
constexpr int kEarlyWithdrawal = 28;
constexpr int kAdjustments = 30;
constexpr int kAdjustedGrossIncome = 31;

// The benefits worksheet, by its lines.
constexpr int kBenefits = 746;                 // 1
constexpr int kHalfBenefits = 747;             // 2
constexpr int kOtherIncome = 748;              // 3
constexpr int kTaxExemptInterestIn = 3586;     // 4
constexpr int kIncomeWithHalf = 749;           // 5
constexpr int kWorksheetAdjustments = 750;     // 6
constexpr int kIncomeLessAdjustments = 751;    // 7
constexpr int kBaseAmount = 752;               // 8
constexpr int kOverBase = 753;                 // 9
constexpr int kSecondAmount = 754;             // 10
constexpr int kOverSecond = 3587;              // 11
constexpr int kSmallerOfOverAndSecond = 3588;  // 12
constexpr int kHalfOfSmaller = 3589;           // 13
constexpr int kFirstTier = 3590;               // 14
constexpr int kOverSecondTaxable = 3591;       // 15
constexpr int kTiersTotal = 3592;              // 16
constexpr int kBenefitsTaxable = 3593;         // 17
constexpr int kTaxableFound = 34;              // 18
constexpr int kFirstWorksheetLine = 746;       // 746 to 754 and 3586 to 3593 are the worksheet's
constexpr int kLastWorksheetLine = 754;

// The income and adjustments of the alternative-status computation.
constexpr int kAltIncomeBeforeAdjustments = 1152;
constexpr int kAltAdjustments = 1154;
constexpr int kAltIncome = 1155;
constexpr int kInterestOfBenefitsCode = 2631;  // taxable and tax-exempt interest under benefits code 3
// What the income lines left for the alternative-status income.
constexpr int kWagesLessElements = 676;
constexpr int kElements28And29 = 1150;
constexpr int kEnteredC1672 = 1153;

// The side worksheets of the IRA deduction.
constexpr int kSideIncomeLessAdjustments = 3832;
constexpr int kSideHalfBenefits = 3833;
constexpr int kSideIncome = 3834;
constexpr int kSideTaxableFound = 3838;
constexpr int kSideIraDeductions = 3843;
constexpr int kSideIncomeAfterIra = 3844;

// Fields.
constexpr int kSeparateLivedWithSpouse = 158;  // A158 "Y": no base amounts
constexpr int kTaxpayerBenefits = 127;         // C127, the spouse's C128
constexpr int kEnteredTaxable = 108;           // C108 replaces the amount worked out
constexpr int kTaxExemptEntered = 129;         // C129
constexpr int kOtherIncomeEntered = 1792;      // C1792

// PersonAmounts: the taxpayer's part of line 20b, the spouse's in the next element.
constexpr int kPersonTaxableBenefits = 144;

constexpr int kBenefitsCodeWithInterest = 3;

// The amounts of the filing status; a separate filer who lived with the spouse has none.
struct StatusAmounts {
  rt::Currency base;
  rt::Currency second;
  // Half of second, 4,500 where second is 9,000: the most the first tier can add.
  rt::Currency firstTierCap;
  // base plus second, such as 25,000 + 9,000 = 34,000. The side worksheets compare income with it
  // directly, while the main worksheet takes second off the excess over base.
  rt::Currency secondBase;
  bool none;
};

StatusAmounts AmountsOf(const Machine& m) {
  if (m.cb.FilingStatus == IncomeAmounts::kMarriedJointly) {
    return {.base = rt::Currency::FromInt(32000),
            .second = rt::Currency::FromInt(12000),
            .firstTierCap = rt::Currency::FromInt(6000),
            .secondBase = rt::Currency::FromInt(44000),
            .none = false};
  }
  // A separate filer without the "Y" falls through to the 25,000 amounts below.
  if (m.cb.FilingStatus == IncomeAmounts::kMarriedSeparately && FlagIs(m, kSeparateLivedWithSpouse, 'Y')) {
    // With zero amounts the main worksheet puts the whole income in the 85 percent tier: 20,000
    // gives 17,000, which is then held to 85 percent of the benefits.
    return {.base = {}, .second = {}, .firstTierCap = {}, .secondBase = {}, .none = true};
  }
  return {.base = rt::Currency::FromInt(25000),
          .second = rt::Currency::FromInt(9000),
          .firstTierCap = rt::Currency::FromInt(4500),
          .secondBase = rt::Currency::FromInt(34000),
          .none = false};
}

// 85 percent: the whole-number part of x x 0.85 + 0.5.
rt::Currency EightyFivePercent(rt::Currency x) {
  // For 6,001 the product is 5,100.85, which becomes 5,101.
  return rt::RoundHalfUp(x * rt::ToCurrency(0.85));
}

rt::Currency Smallest(rt::Currency a, rt::Currency b, rt::Currency c) {
  return LesserNotBelowZero(LesserNotBelowZero(a, b), c);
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
  // The main worksheet caps first and halves afterwards; here the excess is halved first. An
  // excess of 15,000 gives 7,500, and the cap brings it to 4,500 unless half the benefits is
  // smaller still.
  a(s.firstTier) = Smallest(a(kSideHalfBenefits), a(s.half), a(s.firstTierCap));
  a(s.secondBase) = amounts.secondBase;
  a(s.overSecondBase) = ExcessOverZero(income, a(s.secondBase));
  a(s.overSecondTaxable) = EightyFivePercent(a(s.overSecondBase));
  a(s.total) = a(s.firstTier) + a(s.overSecondTaxable);
  a(s.benefitsTaxable) = EightyFivePercent(a(kBenefits));
}

// Line 20b goes to the person columns by the benefits each received.
void SharePerPerson(Machine& m) {
  auto& p = m.cb.PersonAmounts;
  p(kPersonTaxableBenefits) = rt::Currency{};
  p(kPersonTaxableBenefits + 1) = rt::Currency{};
  const rt::Currency taxable = m.cb.AmountsArray(kTaxableBenefits);
  if (taxable.IsZero()) return;
  const rt::Currency taxpayerBenefits = FieldAmount(m, 'C', kTaxpayerBenefits);
  const rt::Currency spouseBenefits = FieldAmount(m, 'C', kTaxpayerBenefits + 1);
  const rt::Currency hundred = rt::Currency::FromInt(100);
  // The even split stands when neither spouse has benefits above zero, as can happen with a
  // taxable amount that was entered directly.
  rt::Currency taxpayerPercent = rt::Currency::FromInt(50);
  rt::Currency spousePercent = rt::Currency::FromInt(50);
  if (taxpayerBenefits > rt::Currency{} && spouseBenefits > rt::Currency{}) {
    // The fraction is held in currency, so to four decimal places, before it becomes a percentage.
    taxpayerPercent = rt::ToCurrency(rt::Divide(taxpayerBenefits, taxpayerBenefits + spouseBenefits)) * 100;
    // Taken as the remainder so that the two percentages add up to 100. Benefits of 9,000 and
    // 3,000 give 75 and 25, so a taxable 9,600 is shared as 7,200 and 2,400.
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
  p(kPersonTaxableBenefits) += part(taxpayerPercent);
  p(kPersonTaxableBenefits + 1) += part(spousePercent);
}
}  // namespace

// Both runs go through the same worksheet; the counter decides what is undone before it and what
// is filled in after it. Total income, adjustments and adjusted gross income must already be in
// their slots.
void ComputeTaxableSocialSecurity(Machine& m, int16_t& callCounter) {
  auto& a = m.cb.AmountsArray;
  // Cleared in both runs, but the three income slots are filled again only in the second, so they
  // stay zero between the runs.
  a(kAltIncomeBeforeAdjustments) = a(kAltAdjustments) = a(kAltIncome) = a(kInterestOfBenefitsCode) =
      rt::Currency{};
  ++callCounter;
  const bool firstCall = callCounter == 1;
  const bool secondCall = callCounter == 2;
  if (secondCall) {
    // The first run's tentative amount comes out before the final one goes in.
    a(kTotalIncome) -= a(kTaxableFound);
    // Must happen before slot 34 is cleared below. If the new amount is zero, adjusted gross
    // income is not worked out again and this subtraction is what leaves it right.
    a(kAdjustedGrossIncome) -= a(kTaxableFound);
  }

  ClearSlots(a, kFirstWorksheetLine, kLastWorksheetLine);
  ClearSlots(a, kTaxExemptInterestIn, kBenefitsTaxable);
  if (firstCall) {
    // Cleared in the first run only, because the second still reads the side income and half
    // benefits stored here.
    ClearSlots(a, kSideIncomeLessAdjustments, kSideTaxableFound);
    ClearSlots(a, kBeforeIraDeduction.firstTierCap, kWithIraDeduction.benefitsTaxable);
  }
  ClearSlots(a, kSideIraDeductions, kSideIraDeductions + 2);
  a(kTaxableBenefits) = rt::Currency{};
  a(kTaxableFound) = rt::Currency{};

  const StatusAmounts amounts = AmountsOf(m);
  a(kBenefits) = a(kSocialSecurity);
  a(kHalfBenefits) = Half(a(kSocialSecurity));
  // Total income holds no taxable benefits at this point, since the second run has just removed
  // the tentative amount; otherwise the benefits would count towards their own taxability.
  a(kOtherIncome) = a(kTotalIncome) + FieldAmount(m, 'C', kOtherIncomeEntered) + a(697);
  // Under this code tax-exempt interest stays out of the worksheet income and its worksheet line
  // keeps the cleared zero.
  if (m.cb.BenefitsCode == kBenefitsCodeWithInterest) {
    a(kInterestOfBenefitsCode) = a(kTaxableInterest) + a(kTaxExemptInterest);
    a(kIncomeWithHalf) = a(kHalfBenefits) + a(kOtherIncome);
  } else {
    a(kTaxExemptInterestIn) = a(kTaxExemptInterest);
    a(kIncomeWithHalf) = a(kHalfBenefits) + a(kOtherIncome) + a(kTaxExemptInterestIn);
  }
  // The adjustments are read afresh in each run, so IRA deductions added to slot 30 between the
  // runs lower the income tested in the second.
  a(kWorksheetAdjustments) = FieldAmount(m, 'C', kTaxExemptEntered) + a(kAdjustments);
  a(kIncomeLessAdjustments) = ExcessOverZero(a(kIncomeWithHalf), a(kWorksheetAdjustments));
  a(kBaseAmount) = amounts.base;
  a(kOverBase) = ExcessOverZero(a(kIncomeLessAdjustments), a(kBaseAmount));
  // At or below the base amount the remaining lines keep their cleared zeros and nothing is
  // taxable.
  if (a(kOverBase) > rt::Currency{}) {
    // Example with a 25,000 base, benefits of 12,000 and income of 40,000 after adjustments:
    // 15,000 is over the base and 6,000 over the second amount. The first tier is 4,500, the
    // lesser of 6,000 and half of 9,000; the second is 5,100, so the tiers total 9,600.
    a(kSecondAmount) = amounts.second;
    a(kOverSecond) = ExcessOverZero(a(kOverBase), a(kSecondAmount));
    a(kSmallerOfOverAndSecond) = LesserNotBelowZero(a(kOverBase), a(kSecondAmount));
    a(kHalfOfSmaller) = Half(a(kSmallerOfOverAndSecond));
    a(kFirstTier) = LesserNotBelowZero(a(kHalfBenefits), a(kHalfOfSmaller));
    a(kOverSecondTaxable) = EightyFivePercent(a(kOverSecond));
    a(kTiersTotal) = a(kFirstTier) + a(kOverSecondTaxable);
    a(kBenefitsTaxable) = EightyFivePercent(a(kBenefits));
    // The ceiling is 85 percent of all benefits. With benefits of 12,000 it is 10,200, so tiers of
    // 9,600 stand.
    a(kTaxableFound) = LesserNotBelowZero(a(kTiersTotal), a(kBenefitsTaxable));
    if (a(kTaxableFound) > rt::Currency{}) {
      a(kTotalIncome) += a(kTaxableFound);
      a(kAdjustedGrossIncome) = a(kTotalIncome) - a(kAdjustments);
    }
  }

  if (secondCall) {
    // The test is on the entered text, not its amount, so that an entered zero can also replace
    // the result.
    if (!StartsBlank(m.cb.EntryText7(kEnteredTaxable).View())) {
      // A taxable amount entered on the return replaces the one worked out.
      a(kTaxableBenefits) = FieldAmount(m, 'C', kEnteredTaxable);
      // Total income already includes the computed amount, so it is swapped, not added to: 43,600
      // with 9,600 computed and 8,000 entered becomes 42,000.
      a(kTotalIncome) = a(kTotalIncome) - a(kTaxableFound) + a(kTaxableBenefits);
      a(kAdjustedGrossIncome) = a(kTotalIncome) - a(kAdjustments);
    } else {
      a(kTaxableBenefits) = a(kTaxableFound);
    }
    // Back to zero so that the next pair of calls starts with a first run.
    callCounter = 0;
    a(kAltIncomeBeforeAdjustments) = a(kTotalIncome) - a(kTaxableFound) - a(kAlimonyReceived) - a(kWages) +
                                     a(kWagesLessElements) + a(kElements28And29);
    a(kAltAdjustments) = a(kAdjustments) - a(kIraDeduction + 1) - a(kHalfSelfEmploymentTax) -
                         a(kEarlyWithdrawal) + a(kEnteredC1672);
    a(kAltIncome) = a(kAltIncomeBeforeAdjustments) - a(kAltAdjustments);
    SharePerPerson(m);
  }

  // The side worksheets of the IRA deduction: before it (first run) and with it (second run).
  if (firstCall) {
    a(kSideIncomeLessAdjustments) = ExcessOverZero(a(kOtherIncome), a(kWorksheetAdjustments));
    a(kSideHalfBenefits) = a(kHalfBenefits);
    // The entered C129 amount was taken off as part of the worksheet adjustments, so it is added
    // back here.
    a(kSideIncome) = a(kSideIncomeLessAdjustments) + a(kSideHalfBenefits) + a(kTaxExemptInterest) +
                     FieldAmount(m, 'C', kTaxExemptEntered);
    SideWorksheet(m, amounts, a(kSideIncome), kBeforeIraDeduction);
    // Saves the tentative result, since the second run clears and refills slot 34.
    a(kSideTaxableFound) = a(kTaxableFound);
  }
  if (secondCall) {
    a(kSideIraDeductions) = a(kIraDeduction) + a(kIraDeduction + 1);
    // Starts from the side income of the first run, which was worked out before the IRA
    // deductions, and takes them off here.
    a(kSideIncomeAfterIra) = ExcessOverZero(a(kSideIncome), a(kSideIraDeductions));
    SideWorksheet(m, amounts, a(kSideIncomeAfterIra), kWithIraDeduction);
  }
}

}  // namespace taxsuite::ICOMP45
