#include "calc_individual/ICOMP80.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "calc_individual/CALCSCHH.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/ItemList.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP80 {

namespace {
using rt::Currency;
using Text::StartsBlank;

constexpr int kTaxAfterCredits = 61;
constexpr int kSelfEmploymentTax = 62;
constexpr int kMinimumTax = 63;
constexpr int kRecapture = 64;
constexpr int kRecaptureLine = 66;
constexpr int kTipsTax = 67;
constexpr int kRetirementTaxes = 68;
constexpr int kOtherTaxesLine = 69;
constexpr int kTotalTax = 70;
constexpr int kHouseholdTaxes = 611;
constexpr int kEnteredOtherTax = 159;

constexpr int kList = 58;
constexpr int kColumns = 6;
constexpr int kListTotals = 2606;    // 2606 to 2611
constexpr int kColumnTotals = 2612;  // 2612 to 2617
constexpr int kAfterRates = 2618;    // 2618 to 2622
constexpr int kRatedTotal = 2623;
constexpr int kRatePercentField = 22;  // class B: the percentage of column 5; column 6's is B24

constexpr int kOtherTaxesSummary = 1164;
constexpr int kTaxesAfterCredits = 623;  // total tax less the tax after credits and self-employment tax
constexpr int kFourPercentTax = 1163;    // of C1673

// The self-employment tax of each person, short and long schedule.
constexpr int kTaxpayerShortSeTax = 379;
constexpr int kTaxpayerLongSeTax = 395;
constexpr int kSpouseShortSeTax = 409;
constexpr int kSpouseLongSeTax = 425;
constexpr int kAlternativeMinimumTax = 1345;
constexpr int kScheduleHFirstSlot = 591;
// The Schedule H questions (class A): any answered runs it; A966 "Y" keeps its taxes off the total.
constexpr int kScheduleHQuestionA = 967;
constexpr int kScheduleHOffTotal = 966;

// The six amount columns of a list 58 item: offset and width.
struct Column {
  std::size_t offset, width;
};
constexpr std::array<Column, kColumns> kItemColumns{{{.offset = 38, .width = 6},
                                                     {.offset = 44, .width = 7},
                                                     {.offset = 51, .width = 7},
                                                     {.offset = 58, .width = 7},
                                                     {.offset = 65, .width = 7},
                                                     {.offset = 72, .width = 7}}};

// The entered field that each column total takes besides the rows.
constexpr std::array<int, kColumns> kColumnFields{1747, 1359, 1360, 1513, 1514, 1358};

Currency Rounded(Currency amount, double rate) {
  return rt::RoundHalfUp(amount * rt::ToCurrency(rate));
}

// Column totals of list 58; each item is written back as it was read.
void AddListItems(Machine& m) {
  const ItemList::ListFiles files = ItemList::FederalFiles(m.cb);
  if (!m.rt.Files().Exists(files.list)) return;
  ItemList::LoadHeads(m, files);
  ItemList::ListFile file(m, files.list);
  auto& a = m.cb.AmountsArray;
  ItemList::Walk(m, file, kList, [&](int32_t record, ItemList::ItemRecord& item) {
    for (int c = 0; c < kColumns; ++c) {
      const std::string text = item.TextAt(kItemColumns[c].offset, kItemColumns[c].width);
      if (!StartsBlank(text)) a(kListTotals + c) += AmountOf(text);
    }
    file.Write(record, item);
    return true;
  });
}

// The entered rows and fields of the worksheet, then each column's amount at its rate.
void TotalColumns(Machine& m) {
  auto& a = m.cb.AmountsArray;
  for (int row = 0; row < 11; ++row) {
    for (int c = 0; c < kColumns; ++c) a(kColumnTotals + c) += FieldAmount(m, 'C', 1681 + 6 * row + c);
  }
  for (int c = 0; c < kColumns; ++c)
    a(kColumnTotals + c) += a(kListTotals + c) + FieldAmount(m, 'C', kColumnFields[c]);

  a(kAfterRates) = Rounded(a(kColumnTotals + 1), 0.1);
  a(kAfterRates + 1) = Rounded(a(kColumnTotals + 2), 0.15);
  a(kAfterRates + 2) = Rounded(a(kColumnTotals + 3), 0.3);
  // Columns 5 and 6 take the percentages entered in B22 and B24; a never-filled field skips its product.
  const auto atPercentage = [&](int slot, int field) {
    const std::string_view percent = m.cb.EntryText5(field).View();
    if (!percent.empty() && percent.front() == '\0') return;
    a(slot) = rt::RoundedProduct(a(slot - 5).ToDouble() * rt::Val(percent) / 100);
  };
  atPercentage(kAfterRates + 3, kRatePercentField);
  atPercentage(kAfterRates + 4, kRatePercentField + 2);
  for (int slot = kAfterRates; slot < kRatedTotal; ++slot) a(kRatedTotal) += a(slot);
}
}  // namespace

void ComputeOtherTaxes(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, kListTotals, kRatedTotal);
  a(kFourPercentTax) = Currency();
  a(kOtherTaxesSummary) = Currency();

  a(kSelfEmploymentTax) =
      a(kTaxpayerShortSeTax) + a(kTaxpayerLongSeTax) + a(kSpouseShortSeTax) + a(kSpouseLongSeTax);
  a(kMinimumTax) = a(kAlternativeMinimumTax);
  a(kRecapture) = a(887);
  a(kRecaptureLine) =
      FieldAmount(m, 'C', 157) + a(kRecapture) + FieldAmount(m, 'C', 2441) + FieldAmount(m, 'C', 2542);
  a(kTipsTax) = a(3803) + a(3808) + FieldAmount(m, 'C', 158);
  a(kOtherTaxesLine) = FieldAmount(m, 'C', 160) + FieldAmount(m, 'C', 161) + FieldAmount(m, 'C', 162) +
                       FieldAmount(m, 'C', 163) + FieldAmount(m, 'C', 154) + FieldAmount(m, 'C', 111) +
                       FieldAmount(m, 'C', 112) + FieldAmount(m, 'C', 113);
  a(kTotalTax) = a(kTaxAfterCredits) + a(kSelfEmploymentTax) + a(kMinimumTax) + a(kRecaptureLine) +
                 a(kTipsTax) + a(kRetirementTaxes) + a(kOtherTaxesLine) +
                 FieldAmount(m, 'C', kEnteredOtherTax);

  ClearSlots(a, kScheduleHFirstSlot, kHouseholdTaxes);
  const auto answered = [&](int field) { return !StartsBlank(m.cb.ReturnFlags(field).View()); };
  if (answered(kScheduleHQuestionA) || answered(kScheduleHQuestionA + 1) || answered(kScheduleHQuestionA + 2))
    CALCSCHH::ComputeScheduleH(m);
  if (FlagIs(m, kScheduleHOffTotal, 'Y')) {
    a(kHouseholdTaxes) = Currency();  // kept off the total tax
  } else {
    a(kTotalTax) += a(kHouseholdTaxes);
  }

  AddListItems(m);
  TotalColumns(m);
  a(kFourPercentTax) = Rounded(FieldAmount(m, 'C', 1673), 0.04);

  a(kOtherTaxesSummary) = a(kTotalTax) - a(kTaxAfterCredits) + a(1159) + a(3408) + a(kRatedTotal) -
                          a(kSelfEmploymentTax) - FieldAmount(m, 'C', kEnteredOtherTax) - a(kMinimumTax) +
                          a(kFourPercentTax);
  a(kTaxesAfterCredits) = a(kTotalTax) - a(kTaxAfterCredits) - a(kSelfEmploymentTax);
}

}  // namespace taxsuite::ICOMP80
