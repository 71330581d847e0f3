/*
 * Computes taxable income in two passes over the amount slots: the first leaves contributions out
 * and its result sets their limit, the second repeats the chain with the allowed contributions
 * added. Slots 180, 262, 279, 280, 296 and 316 are only read here, so they must be filled before
 * the call.
 */
#include "calc_business/NCOMP08.h"

#include "calc_business/LOADLIST.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::NCOMP08 {

namespace {
using rt::Currency;

constexpr int kIncome = 180, kContributions = 181, kDepreciationNet = 182, kTotalDeductions = 183,
              kAfterDeductions = 184, kAfterNol = 185, kSpecificDeduction = 186, kTaxableIncome = 187,
              kStateTaxes = 188, kDepreciation = 189;
constexpr int kDepreciationTotal = 316, kDepreciationOther = 296;
constexpr int kDeductionSlots[] = {280, 262, 279};
// Class D fields.
constexpr int kStateTaxesField = 702, kStateTaxesEntered = 703, kContributionFields[] = {704, 705},
              kLimitField = 706, kDepreciationClaimed = 707, kNolField = 712, kSpecificField = 713,
              kDepreciationField = 1750;
// Fields 702 to 707 are absent because taxes, contributions and depreciation reach the total by
// their own steps.
constexpr int kDeductionFields[] = {698, 699, 700, 701, 708, 709, 710, 711};
// Class A flags.
constexpr int kStateTaxesFlag = 120, kDepreciationFlag = 252, kCorporationFlag = 113;

const Currency kSpecificCap = Currency::FromInt(1000);

bool FieldBlank(const Machine& m, int field) {
  return Text::IsBlank(m.cb.EntryText15(field).View());
}

std::string TrimmedText(Currency c) {
  return Text::LTrim(rt::Str(c));
}

}  // namespace

void ComputeForm990T(Machine& m) {
  auto& a = m.cb.AmountsArray;
  // The total below is built by adding to its slot, so a rerun needs it at zero. Income, slot 180,
  // lies outside the range.
  ClearSlots(m.cb.AmountsArray, kContributions, kDepreciation);

  // Posted on every run, so a blank field takes out the entry of an earlier one.
  LOADLIST::PostToLine(m, kStateTaxList, "State Taxes", FieldAmount(m, 'D', kStateTaxesEntered),
                       kStateTaxesField, kStateTaxesFlag);
  // Read after the posting, which may have replaced the field with the whole list's total, other
  // entries included.
  a(kStateTaxes) = FieldAmount(m, 'D', kStateTaxesField);

  if (FlagIs(m, kDepreciationFlag, 'Y')) {
    a(kDepreciation) = a(kDepreciationTotal) + a(kDepreciationOther);
    m.cb.EntryText15(kDepreciationField) = TrimmedText(a(kDepreciation));
  } else {
    m.cb.EntryText15(kDepreciationField) = "0";
  }
  a(kDepreciationNet) = a(kDepreciation) - FieldAmount(m, 'D', kDepreciationClaimed);

  for (int field : kDeductionFields) a(kTotalDeductions) += FieldAmount(m, 'D', field);
  for (int slot : kDeductionSlots) a(kTotalDeductions) += a(slot);
  a(kTotalDeductions) += a(kStateTaxes) + a(kDepreciationNet);
  a(kAfterDeductions) = a(kIncome) - a(kTotalDeductions);
  a(kAfterNol) = a(kAfterDeductions) - FieldAmount(m, 'D', kNolField);

  // Tested for blank, not zero, so an entered 0 stands as the deduction.
  if (!FieldBlank(m, kSpecificField)) {
    a(kSpecificDeduction) = FieldAmount(m, 'D', kSpecificField);
  } else {
    // Income of 600 gives 600 and income of 5,000 gives 1,000; negative income also gives 1,000,
    // which the second pass settles.
    a(kSpecificDeduction) = a(kIncome) >= Currency() && a(kIncome) < kSpecificCap ? a(kIncome) : kSpecificCap;
  }
  a(kTaxableIncome) = a(kAfterNol) - a(kSpecificDeduction);

  // An exempt corporation (flag "1") deducts contributions up to 10 percent, a trust up to 50.
  const double rate = m.cb.ReturnFlags(kCorporationFlag).View().front() == '1' ? 0.1 : 0.5;
  const Currency limit = FieldBlank(m, kLimitField) ? rt::RoundedProduct(a(kTaxableIncome), rate)
                                                    : FieldAmount(m, 'D', kLimitField);
  // With a limit of 2,000, contributions of 2,500 are cut to 2,000. A negative limit leaves the
  // slot at the zero set above.
  if (limit >= Currency()) {
    Currency allowed;
    for (int field : kContributionFields) allowed += FieldAmount(m, 'D', field);
    if (allowed > limit) allowed = limit;
    if (allowed < Currency()) allowed = Currency();
    a(kContributions) = allowed;
  }

  a(kTotalDeductions) += a(kContributions);
  a(kAfterDeductions) = a(kIncome) - a(kTotalDeductions);
  a(kAfterNol) = a(kAfterDeductions) - FieldAmount(m, 'D', kNolField);
  // The deduction may not create or deepen a loss: -500 stays -500 with the deduction zeroed.
  if (a(kAfterNol) < Currency()) {
    a(kSpecificDeduction) = Currency();
    a(kTaxableIncome) = a(kAfterNol);
  } else if (a(kSpecificDeduction) > a(kAfterNol)) {
    // With 600 left and a deduction of 1,000 the result is 0, while the deduction's slot keeps
    // 1,000.
    a(kTaxableIncome) = Currency();
  } else {
    a(kTaxableIncome) = a(kAfterNol) - a(kSpecificDeduction);
  }
}

}  // namespace taxsuite::NCOMP08
