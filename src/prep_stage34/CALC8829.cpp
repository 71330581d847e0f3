/*
 * Works out the home office deduction of one Schedule C copy by letting three groups of expenses
 * use up an income limit in turn. BusinessPercentage comes first, because BusinessPart reads its
 * result from a slot for the shared expenses. Results pass from step to step through slots of
 * AmountsArray, so the order of the statements matters. What the limit cuts from the second and
 * third groups is written back to the record as a carry-forward.
 */
#include "prep_stage34/CALC8829.h"

#include <cstdint>
#include <span>

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/PageText.h"

namespace taxsuite::CALC8829 {

namespace {

using rt::Currency;

// ScheduleC in CopyRecompute clears slots 1738 to 1765 before the call. A result slot added
// outside that range would keep the amount of the copy before.
constexpr int kAreaPercent = 1738;
constexpr int kHoursUsed = 1739;
constexpr int kHoursShare = 1740;
constexpr int kBusinessPercent = 1741;
constexpr int kIncomeLimit = 1742;
constexpr int kFirstEven = 1743;
constexpr int kFirstOdd = 1744;
constexpr int kFirstOddBusiness = 1745;
constexpr int kFirstAllowed = 1746;
constexpr int kIncomeLeft = 1747;
constexpr int kSecondEven = 1748;
constexpr int kSecondOdd = 1749;
constexpr int kSecondOddBusiness = 1750;
constexpr int kSecondTotal = 1751;
constexpr int kSecondAllowed = 1752;
constexpr int kLimitLeft = 1753;
constexpr int kBusinessDepreciation = 1754;
constexpr int kThirdTotal = 1755;
constexpr int kThirdAllowed = 1756;
constexpr int kTotalAllowed = 1757;
constexpr int kCasualtyPart = 1758;
constexpr int kAllowable = 1759;
constexpr int kSecondCarried = 1764;
constexpr int kThirdCarried = 1765;
constexpr int kTentativeProfit = 223;
constexpr int kPerCopy = 3900;

// Flags and fields of the Schedule C record.
constexpr int kUsedRegularly = 802;
constexpr int kUsedForBusiness = 804;
constexpr int kExclusiveUse = 805;
constexpr int kDayCare = 806;
constexpr int kNoPersonalParts = 807;
constexpr int kAreaUsedField = 21;
constexpr int kTotalAreaField = 22;
constexpr int kIncomeLimitField = 23;
constexpr int kHoursUsedField = 191;       // class B
constexpr int kHoursAvailableField = 192;  // class B
constexpr int kCasualtyField = 24;
// Each group's even fields are taken as entered, its odd fields by the business percentage.
constexpr int kFirstEvenFields[] = {24, 26, 28, 30};
constexpr int kFirstOddFields[] = {25, 27, 29, 31};
constexpr int kSecondEvenFields[] = {32, 34, 36, 38, 40};
constexpr int kSecondOddFields[] = {33, 35, 37, 39, 41};
constexpr int kPersonalFirst = 3472;  // the personal parts of fields 27, 29 and 31
constexpr int kFirstOddField = 25;
constexpr int kSecondAddedField = 42;
constexpr int kThirdByPercentField = 43;
constexpr int kThirdFirstField = 45;
constexpr int kThirdSecondField = 46;
constexpr int kDepreciationField = 1345;
constexpr int kSecondCarriedField = 1349;
constexpr int kThirdCarriedField = 1350;
constexpr double kHoursInYear = 8760;

const Currency kHundred = Currency::FromInt(100);

Currency Fields(const Machine& m, std::span<const int> fields) {
  Currency total;
  for (int f : fields) total += FieldAmount(m, 'C', f);
  return total;
}

Currency& Slot(Machine& m, int slot) {
  return m.cb.AmountsArray(slot);
}

// Half-dollar rounding up of x * p / 100 with p the business percentage. Most amounts are multiplied in
// double precision; a few are multiplied as currency before the division.
enum class Product { kDouble, kCurrency };
// The percentage is a number such as 12.5, not a fraction: 1,004 at 12.5 gives 125.5 and rounds to
// 126. The two ways of multiplying can differ in the last digits and so fall on different sides of
// a half dollar, which is why the caller has to name one.
Currency BusinessPart(Machine& m, Currency x, Product product) {
  const Currency p = Slot(m, kBusinessPercent);
  const double share =
      product == Product::kCurrency ? rt::Divide(x * p, kHundred) : x.ToDouble() * p.ToDouble() / 100;
  return rt::RoundedProduct(share);
}

// A percentage to two decimals, rounded half up, from the percentage times 100.
Currency HundredthsRounded(Currency timesHundred) {
  // One part in three arrives as about 3333.33, rounds to 3333 and comes back as 33.33.
  return rt::ToCurrency(rt::RoundHalfUp(timesHundred).ToDouble() / 100);
}

Currency AtMostHundred(Currency c) {
  return c > kHundred ? kHundred : c;
}

void SetFieldText(Machine& m, int field, Currency c) {
  m.cb.EntryText7(field) = PageText::AmountText(c);
}

// The percentage of the home used for the business, by area (and by hours for day care).
void BusinessPercentage(Machine& m) {
  const Currency totalArea = FieldAmount(m, 'C', kTotalAreaField);
  // With no total area the area percentage stays at the zero the caller cleared it to. An area of
  // 300 out of 2,400 gives 1250 and then 12.5.
  if (!totalArea.IsZero()) {
    const double ratio = rt::Divide(FieldAmount(m, 'C', kAreaUsedField), totalArea) * 10000;
    Slot(m, kAreaPercent) = AtMostHundred(HundredthsRounded(rt::ToCurrency(ratio)));
  }
  // Hours count only for day care in rooms that are not used exclusively for the business;
  // exclusive use goes by area alone.
  if (FlagIs(m, kDayCare, 'Y') && !FlagIs(m, kExclusiveUse, 'Y')) {
    Slot(m, kHoursUsed) = FieldAmount(m, 'B', kHoursUsedField);
    double hours = rt::Val(m.cb.EntryText5(kHoursAvailableField).View());
    // Blank or zero hours available mean the whole year of 365 days, which also keeps the divisor
    // off zero. With 2,190 hours used the share is 0.25, and an area percentage of 12.5 becomes
    // 312.5, then 313, then 3.13.
    if (hours == 0) hours = kHoursInYear;
    Slot(m, kHoursShare) = rt::ToCurrency(rt::Divide(Slot(m, kHoursUsed).ToDouble(), hours));
    Slot(m, kBusinessPercent) = HundredthsRounded(Slot(m, kAreaPercent) * Slot(m, kHoursShare) * 100);
  } else {
    Slot(m, kBusinessPercent) = Slot(m, kAreaPercent);
  }
  // Needed again after the hours, since more hours used than available make a share above 1.
  Slot(m, kBusinessPercent) = AtMostHundred(Slot(m, kBusinessPercent));
}

}  // namespace

void ComputeForm8829(Machine& m) {
  const int copySlot = kPerCopy + m.cb.FormInstance;
  // Cleared before the test, so a copy that does not qualify ends with zero here. Slot 1759 also
  // stays zero then, but only because the caller cleared it.
  Slot(m, copySlot) = Currency();
  if (!(FlagIs(m, kUsedRegularly, 'Y') && FlagIs(m, kUsedForBusiness, 'Y') &&
        (FlagIs(m, kExclusiveUse, 'Y') || FlagIs(m, kDayCare, 'Y'))))
    return;

  BusinessPercentage(m);
  // Only the first character decides whether a limit was entered. A typed "0" is a limit of zero
  // and does not fall back on the tentative profit.
  const char limitLead = m.cb.EntryText7(kIncomeLimitField).View()[0];
  Slot(m, kIncomeLimit) = limitLead != ' ' && limitLead != '\0' ? FieldAmount(m, 'C', kIncomeLimitField)
                                                                : Slot(m, kTentativeProfit);

  // First group: mortgage interest and taxes and their like, limited by the income.
  Slot(m, kFirstEven) = Fields(m, kFirstEvenFields);
  Slot(m, kFirstOdd) = Fields(m, kFirstOddFields);
  // Field 25 is also part of the first odd total below; its share is taken separately because the
  // casualty part needs it alone.
  const Currency c1 = BusinessPart(m, FieldAmount(m, 'C', kFirstOddField), Product::kDouble);
  Slot(m, kFirstOddBusiness) = BusinessPart(m, Slot(m, kFirstOdd), Product::kCurrency);
  Slot(m, kFirstAllowed) = Slot(m, kFirstEven) + Slot(m, kFirstOddBusiness);
  // The first group is allowed in full even when it exceeds the limit; the excess only leaves
  // nothing for the later groups.
  Slot(m, kIncomeLeft) = CALCMSC1::ExcessOverZero(Slot(m, kIncomeLimit), Slot(m, kFirstAllowed));

  if (!FlagIs(m, kNoPersonalParts, 'Y')) {
    const int personal[][2] = {{kPersonalFirst, 27}, {kPersonalFirst + 1, 29}, {kPersonalFirst + 2, 31}};
    for (const auto& [slot, field] : personal) {
      // The personal part is the remainder and not a product of its own, so both parts add up to
      // the field: 1,000 at 12.5 gives 125 and 875.
      Slot(m, slot) =
          FieldAmount(m, 'C', field) - BusinessPart(m, FieldAmount(m, 'C', field), Product::kDouble);
    }
  }

  // Second group: operating expenses.
  Slot(m, kSecondEven) = Fields(m, kSecondEvenFields);
  Slot(m, kSecondOdd) = Fields(m, kSecondOddFields);
  Slot(m, kSecondOddBusiness) = BusinessPart(m, Slot(m, kSecondOdd), Product::kCurrency);
  Slot(m, kSecondTotal) =
      Slot(m, kSecondEven) + Slot(m, kSecondOddBusiness) + FieldAmount(m, 'C', kSecondAddedField);
  // With a limit of 5,000 and a first group of 3,000, a second total of 2,600 is allowed at 2,000.
  // Nothing is left for a third total of 400, and 600 and 400 are carried forward.
  Slot(m, kSecondAllowed) = CALCMSC1::LesserNotBelowZero(Slot(m, kIncomeLeft), Slot(m, kSecondTotal));
  Slot(m, kLimitLeft) = CALCMSC1::ExcessOverZero(Slot(m, kIncomeLeft), Slot(m, kSecondAllowed));

  // Third group: depreciation and its like.
  Slot(m, kBusinessDepreciation) =
      BusinessPart(m, FieldAmount(m, 'C', kDepreciationField), Product::kCurrency);
  // This overwrites the field the percentage was just applied to. The record has to be freshly
  // unpacked for a run, as a second pass would turn 800 into 100 and then 100 into 13.
  SetFieldText(m, kDepreciationField, Slot(m, kBusinessDepreciation));
  const Currency c3 = BusinessPart(m, FieldAmount(m, 'C', kThirdByPercentField), Product::kDouble);
  Slot(m, kThirdTotal) = FieldAmount(m, 'C', kThirdFirstField) + Slot(m, kBusinessDepreciation) +
                         FieldAmount(m, 'C', kThirdSecondField) + c3;
  Slot(m, kThirdAllowed) = CALCMSC1::LesserNotBelowZero(Slot(m, kLimitLeft), Slot(m, kThirdTotal));

  Slot(m, kTotalAllowed) = Slot(m, kFirstAllowed) + Slot(m, kSecondAllowed) + Slot(m, kThirdAllowed);
  // When the third group is allowed in full, depreciation and field 46 cancel out and fields 24
  // and 45 with the shares of fields 25 and 43 remain. When it is cut, the cut reduces this part
  // first, down to zero.
  Currency casualty = FieldAmount(m, 'C', kCasualtyField) + c1 + Slot(m, kThirdAllowed) -
                      FieldAmount(m, 'C', kThirdSecondField) - Slot(m, kBusinessDepreciation);
  if (casualty < Currency()) casualty = Currency();
  Slot(m, kCasualtyPart) = casualty;
  Slot(m, kAllowable) = Slot(m, kTotalAllowed) - Slot(m, kCasualtyPart);
  // Slot 1759 is cleared for the next copy, while this slot keeps the copy's deduction.
  Slot(m, copySlot) = Slot(m, kAllowable);

  Slot(m, kSecondCarried) = CALCMSC1::ExcessOverZero(Slot(m, kSecondTotal), Slot(m, kSecondAllowed));
  Slot(m, kThirdCarried) = CALCMSC1::ExcessOverZero(Slot(m, kThirdTotal), Slot(m, kThirdAllowed));
  SetFieldText(m, kSecondCarriedField, Slot(m, kSecondCarried));
  SetFieldText(m, kThirdCarriedField, Slot(m, kThirdCarried));
}

}  // namespace taxsuite::CALC8829
