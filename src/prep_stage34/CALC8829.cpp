#include "prep_stage34/CALC8829.h"

#include <cstdint>
#include <initializer_list>

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/PageText.h"

namespace taxsuite::CALC8829 {

namespace {

using rt::Currency;

constexpr int kAreaPercent = 1738;
constexpr int kHoursUsed = 1739;
constexpr int kHoursShare = 1740;
constexpr int kBusinessPercent = 1741;
constexpr int kIncomeLimit = 1742;
constexpr int kTentativeProfit = 223;
constexpr int kPerCopy = 3900;
constexpr double kHoursInYear = 8760;

const Currency kHalf = Currency::FromRaw(Currency::kScale / 2);
const Currency kHundred = Currency::FromInt(100);

bool IsYes(const Machine& m, int flag) {
  return m.cb.ReturnFlags(flag) == "Y";
}

Currency Field(const Machine& m, int field) {
  return rt::ToCurrency(rt::Val(m.cb.EntryText7(field).View()));
}

Currency Fields(const Machine& m, std::initializer_list<int> fields) {
  Currency total;
  for (int f : fields) total += Field(m, f);
  return total;
}

Currency& Slot(Machine& m, int slot) {
  return m.cb.AmountsArray(slot);
}

// Half-dollar rounding up of x * p / 100 with p the business percentage. Most amounts are multiplied in
// double precision; a few are multiplied as currency before the division.
enum class Product { kDouble, kCurrency };
Currency BusinessPart(Machine& m, Currency x, Product product) {
  const Currency p = Slot(m, kBusinessPercent);
  const double share =
      product == Product::kCurrency ? rt::Divide(x * p, kHundred) : x.ToDouble() * p.ToDouble() / 100;
  return rt::Int(rt::ToCurrency(share) + kHalf);
}

// A percentage to two decimals, rounded half up, from the percentage times 100.
Currency HundredthsRounded(Currency timesHundred) {
  return rt::ToCurrency(rt::Int(timesHundred + kHalf).ToDouble() / 100);
}

Currency AtMostHundred(Currency c) {
  return c > kHundred ? kHundred : c;
}

void SetFieldText(Machine& m, int field, Currency c) {
  m.cb.EntryText7(field) = PageText::AmountText(c);
}

// The percentage of the home used for the business, by area (and by hours for day care).
void BusinessPercentage(Machine& m) {
  const Currency totalArea = Field(m, 22);
  if (!totalArea.IsZero()) {
    const double ratio = rt::Divide(Field(m, 21), totalArea) * 10000;
    Slot(m, kAreaPercent) = AtMostHundred(HundredthsRounded(rt::ToCurrency(ratio)));
  }
  if (IsYes(m, 806) && !IsYes(m, 805)) {
    Slot(m, kHoursUsed) = rt::ToCurrency(rt::Val(m.cb.EntryText5(191).View()));
    double hours = rt::Val(m.cb.EntryText5(192).View());
    if (hours == 0) hours = kHoursInYear;
    Slot(m, kHoursShare) = rt::ToCurrency(rt::Divide(Slot(m, kHoursUsed).ToDouble(), hours));
    Slot(m, kBusinessPercent) = HundredthsRounded(Slot(m, kAreaPercent) * Slot(m, kHoursShare) * 100);
  } else {
    Slot(m, kBusinessPercent) = Slot(m, kAreaPercent);
  }
  Slot(m, kBusinessPercent) = AtMostHundred(Slot(m, kBusinessPercent));
}

}  // namespace

void ComputeForm8829(Machine& m) {
  const int copySlot = kPerCopy + m.cb.FormInstance;
  Slot(m, copySlot) = Currency();
  if (!(IsYes(m, 802) && IsYes(m, 804) && (IsYes(m, 805) || IsYes(m, 806)))) return;

  BusinessPercentage(m);
  const char limitLead = m.cb.EntryText7(23).View()[0];
  Slot(m, kIncomeLimit) = limitLead != ' ' && limitLead != '\0' ? Field(m, 23) : Slot(m, kTentativeProfit);

  // First group: mortgage interest and taxes and their like, limited by the income.
  Slot(m, 1743) = Fields(m, {24, 26, 28, 30});
  Slot(m, 1744) = Fields(m, {25, 27, 29, 31});
  const Currency c1 = BusinessPart(m, Field(m, 25), Product::kDouble);
  Slot(m, 1745) = BusinessPart(m, Slot(m, 1744), Product::kCurrency);
  Slot(m, 1746) = Slot(m, 1743) + Slot(m, 1745);
  Slot(m, 1747) = CALCMSC1::ExcessOverZero(Slot(m, kIncomeLimit), Slot(m, 1746));

  if (!IsYes(m, 807)) {
    const int personal[][2] = {{3472, 27}, {3473, 29}, {3474, 31}};
    for (const auto& [slot, field] : personal) {
      Slot(m, slot) = Field(m, field) - BusinessPart(m, Field(m, field), Product::kDouble);
    }
  }

  // Second group: operating expenses.
  Slot(m, 1748) = Fields(m, {32, 34, 36, 38, 40});
  Slot(m, 1749) = Fields(m, {33, 35, 37, 39, 41});
  Slot(m, 1750) = BusinessPart(m, Slot(m, 1749), Product::kCurrency);
  Slot(m, 1751) = Slot(m, 1748) + Slot(m, 1750) + Field(m, 42);
  Slot(m, 1752) = CALCMSC1::LesserNotBelowZero(Slot(m, 1747), Slot(m, 1751));
  Slot(m, 1753) = CALCMSC1::ExcessOverZero(Slot(m, 1747), Slot(m, 1752));

  // Third group: depreciation and its like.
  Slot(m, 1754) = BusinessPart(m, Field(m, 1345), Product::kCurrency);
  SetFieldText(m, 1345, Slot(m, 1754));
  const Currency c3 = BusinessPart(m, Field(m, 43), Product::kDouble);
  Slot(m, 1755) = Field(m, 45) + Slot(m, 1754) + Field(m, 46) + c3;
  Slot(m, 1756) = CALCMSC1::LesserNotBelowZero(Slot(m, 1753), Slot(m, 1755));

  Slot(m, 1757) = Slot(m, 1746) + Slot(m, 1752) + Slot(m, 1756);
  Currency casualty = Field(m, 24) + c1 + Slot(m, 1756) - Field(m, 46) - Slot(m, 1754);
  if (casualty < Currency()) casualty = Currency();
  Slot(m, 1758) = casualty;
  Slot(m, 1759) = Slot(m, 1757) - Slot(m, 1758);
  Slot(m, copySlot) = Slot(m, 1759);

  Slot(m, 1764) = CALCMSC1::ExcessOverZero(Slot(m, 1751), Slot(m, 1752));
  Slot(m, 1765) = CALCMSC1::ExcessOverZero(Slot(m, 1755), Slot(m, 1756));
  SetFieldText(m, 1349, Slot(m, 1764));
  SetFieldText(m, 1350, Slot(m, 1765));
}

}  // namespace taxsuite::CALC8829
