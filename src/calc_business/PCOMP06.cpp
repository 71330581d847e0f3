#include "calc_business/PCOMP06.h"

#include "calc_business/CALCMSC1.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PCOMP06 {

namespace {

// Schedule M-1 slots by line; line 9 is the income total of Schedule K and line 2 an entered field.
constexpr int kNetIncomePerBooks = 61;    // line 1
constexpr int kGuaranteedPayments = 62;   // line 3
constexpr int kTravelEntertainment = 63;  // the travel and entertainment part of line 4
constexpr int kLine4 = 64, kLine5 = 65, kLine6 = 66;
constexpr int kDepreciation = 67;  // the depreciation part of line 7
constexpr int kLine7 = 68, kLine8 = 69;
constexpr int kScheduleKIncome = 30;  // line 9
// The defaults of slots 63 and 67.
constexpr int kTravelEntertainmentDefault = 363, kDepreciationDefault = 364;
// The slots those defaults come from (slot 23 holds Schedule K.s guaranteed payments).
constexpr int kGuaranteedSource = 23, kDepreciationSource = 352;

// Class D fields: the meals and entertainment of page 1, line 2, and the entries that replace slots 62, 63
// and 67; the other parts of lines 4, 6 and 7 are added as they stand.
constexpr int kMealsEntertainment = 46, kLine2 = 146;
constexpr int kGuaranteedField = 147, kTravelEntertainmentField = 149, kDepreciationField = 153;
constexpr int kLine4Parts[] = {148, 150}, kLine6Parts[] = {81, 151}, kLine7Parts[] = {152, 154};

}  // namespace

void ComputeScheduleM1Form1065(Machine& m) {
  using CALCMSC1::ValueOrDefault;
  auto& a = m.cb.AmountsArray;
  auto& d = m.cb.EntryText15;
  const auto amount = [&](int field) { return FieldAmount(m, 'D', field); };
  ClearSlots(a, kNetIncomePerBooks, kLine8);
  a(kTravelEntertainmentDefault) = rt::Currency();
  a(kDepreciationDefault) = rt::Currency();

  // Half the meals and entertainment of page 1, worked in double precision, rounded half up.
  a(kTravelEntertainmentDefault) =
      rt::ToCurrency(rt::Int(amount(kMealsEntertainment).ToDouble() * 0.5 + 0.5));
  a(kDepreciationDefault) = a(kDepreciationSource);
  a(kGuaranteedPayments) = ValueOrDefault(d(kGuaranteedField).View(), a(kGuaranteedSource));
  a(kTravelEntertainment) = Text::StartsBlank(d(kTravelEntertainmentField).View())
                                ? a(kTravelEntertainmentDefault)
                                : amount(kTravelEntertainmentField);
  a(kLine4) = amount(kLine4Parts[0]) + a(kTravelEntertainment) + amount(kLine4Parts[1]);
  a(kLine6) = amount(kLine6Parts[0]) + amount(kLine6Parts[1]);
  a(kDepreciation) = ValueOrDefault(d(kDepreciationField).View(), a(kDepreciationDefault));
  a(kLine7) = amount(kLine7Parts[0]) + a(kDepreciation) + amount(kLine7Parts[1]);
  a(kLine8) = a(kLine6) + a(kLine7);
  a(kLine5) = a(kScheduleKIncome) + a(kLine8);
  a(kNetIncomePerBooks) = a(kLine5) - a(kLine4) - a(kGuaranteedPayments) - amount(kLine2);
}

}  // namespace taxsuite::PCOMP06
