/*
 * Turns the entered dividends into deductions, line by line from a rate table, and adds up the
 * total dividends. Page 1 later sums slots 37 to 44 and 46 to 48 and reads slot 52, so this has to
 * run before it.
 */
#include "calc_business/CCOMP01.h"

#include "runtime/NumberText.h"
#include "shared/EntryFields.h"

namespace taxsuite::CCOMP01 {

namespace {

constexpr int kDebtFinancedPercentField = 9;  // class C
constexpr int kTotalDividends = 52;

// Dividend field and deduction slot of each percentage line; the debt-financed line takes its rate from
// class C field 9.
struct Line {
  int field;
  int slot;
  double rate;
};
// The 0.0 in this field's row is a filler: the loop replaces it with the entered percentage, so
// "65" gives a rate of 0.65 and a blank gives 0.
constexpr int kDebtFinancedField = 45;
constexpr Line kLines[] = {
    {.field = 43, .slot = 37, .rate = 0.70},
    {.field = 44, .slot = 38, .rate = 0.80},
    {.field = kDebtFinancedField, .slot = 39, .rate = 0.0},
    {.field = 46, .slot = 40, .rate = 0.42},
    {.field = 47, .slot = 41, .rate = 0.48},
    {.field = 48, .slot = 42, .rate = 0.70},
    {.field = 49, .slot = 43, .rate = 0.80},
};
constexpr int kFullDeductionField = 50, kFullDeductionSlot = 44;
// Deductions entered as they stand: fields 52 to 54 into slots 46 to 48.
constexpr int kFirstEnteredField = 52, kFirstEnteredSlot = 46, kEnteredCount = 3;
// Field 51 is left out because page 1 reads it as an entered deduction that overrides the computed
// one, not as a dividend.
constexpr int kDividendFields[][2] = {{43, 50}, {52, 59}};

}  // namespace

void ComputeScheduleC1120(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(m.cb.AmountsArray, 37, 48);
  a(kTotalDividends) = rt::Currency();
  a(53) = rt::Currency();

  for (const Line& line : kLines) {
    const double rate = line.field == kDebtFinancedField
                            ? rt::Val(m.cb.EntryText7(kDebtFinancedPercentField).View()) / 100.0
                            : line.rate;
    a(line.slot) = rt::RoundedProduct(FieldAmount(m, 'D', line.field), rate);
  }
  a(kFullDeductionSlot) = FieldAmount(m, 'D', kFullDeductionField);
  for (int k = 0; k < kEnteredCount; ++k)
    a(kFirstEnteredSlot + k) = FieldAmount(m, 'D', kFirstEnteredField + k);

  for (const auto& range : kDividendFields) {
    for (int field = range[0]; field <= range[1]; ++field) a(kTotalDividends) += FieldAmount(m, 'D', field);
  }
}

}  // namespace taxsuite::CCOMP01
