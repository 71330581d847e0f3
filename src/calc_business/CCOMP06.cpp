/*
 * Computes page 1 of the corporation return, from gross receipts down to taxable income, in slots
 * that the later steps read back. Income and deductions give a first income figure, the
 * contributions limit is taken from it, and the reduced income then limits the dividends-received
 * deduction. The steps therefore depend on their order. Cost of goods sold, the dividend lines,
 * the capital gain and the Form 4797 amount must already be in their slots.
 */
#include "calc_business/CCOMP06.h"

#include "calc_business/CALCMSC1.h"
#include "calc_business/LOADLIST.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::CCOMP06 {

namespace {

using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;
using rt::Currency;

// Page 1 lines.
constexpr int kGrossProfitBase = 1, kCostOfGoodsSold = 2, kGrossProfit = 3, kTotalIncome = 7, kOfficers = 8,
              kBadDebts = 10, kTaxes = 11, kContributions = 12, kDepreciation = 13, kDepreciationNet = 14,
              kMeals = 15, kTotalDeductions = 16, kBeforeSpecial = 17, kSpecialDeductions = 18,
              kNolAndSpecial = 19, kTaxableIncome = 20;
constexpr int kDividendsSlot = 4, kTotalDividends = 52, kCapitalGainNetIncome = 114, kForm4797Ordinary = 642;
constexpr int kOfficersWorksheet = 50;
constexpr int kNetOperatingLoss = 400, kNolCarried = 401;
constexpr int kLimitIncome = 910, kLimit = 911, kCarryover = 402, kPriorCarryover = 334;
constexpr int kDepreciationTotal = 914, kDepreciationOther = 806;
constexpr int kDividendsDeduction = 45, kSpecialTotal = 53, kSection263ADeductions = 162;

// Dividends-received worksheet.
constexpr int kWsIncome = 882, kWsEnteredDeductions = 883, kWsNet = 884, kWsEightyLimit = 885,
              kWsEightyGroup = 886, kWsEightyAllowed = 887, kWsSeventyDividends = 888, kWsSeventyNet = 889,
              kWsSeventyLimit = 890, kWsSeventyGroup = 891, kWsSeventyAllowed = 892, kWsTotal = 893;

// The dividend deduction lines of Schedule C and the entered special deductions.
constexpr int kFirstDeductionLine = 37, kLastDeductionLine = 44;
constexpr int kEnteredDeductions[] = {46, 47, 48};
constexpr int kEightyGroup[] = {38, 39, 41, 43, 44};
// The dividends of the same five lines whose deductions stand in kEightyGroup: field 44 belongs to
// slot 38, 45 to 39, 47 to 41, 49 to 43 and 50 to 44. The two lists must change together.
constexpr int kSeventyGroupDividends[] = {44, 45, 47, 49, 50};  // class D fields

// Class D fields.
constexpr int kGrossReceipts = 3, kReturns = 4, kTaxesField = 14, kStateIncomeTaxes = 15, kOfficersField = 9,
              kBadDebtsField = 10, kContributionsField = 17, kCarryoverField = 18, kLimitField = 19,
              kDepreciationClaimed = 20, kMealsEntered = 25, kMealsField = 26, kNolField = 27,
              kDividendsOverride = 51, kOtherSpecialDeduction = 60, kBadDebtRecoveries = 360,
              kDepreciationField = 176;
constexpr int kOtherIncome[] = {5, 6, 7, 8};
constexpr int kOtherDeductions[] = {11, 12, 13, 16, 21, 22, 23, 24};
constexpr int kSection263AFields[] = {21, 22, 23, 24};
// Class A flags.
constexpr int kTaxesPostedFlag = 8, kMealsPostedFlag = 9, kSection263AFlag = 54, kDepreciationFlag = 136;

// Separates a blank field from an entered 0: a blank falls back to the computed or carried amount,
// while an entered 0 overrides it.
bool FieldBlank(const Machine& m, int field) {
  return Text::IsBlank(m.cb.EntryText15(field).View());
}

std::string TrimmedText(Currency c) {
  return Text::LTrim(rt::Str(c));
}

// Holds nothing but the machine reference, so the results and the state between steps live in
// AmountsArray.
class Page1 {
 public:
  explicit Page1(Machine& m) : m_(m) {}

  void Compute() {
    Income();
    Deductions();
    Contributions();
    // A false result means that slot 18 is already final and that slot 45 includes the entered
    // deductions; running SpecialDeductions as well would count them twice.
    if (DividendsReceived()) SpecialDeductions();
    // The absolute value lets a loss carried as 1000 or as -1000 reduce the income alike.
    A(kNolAndSpecial) = rt::Abs(A(kNetOperatingLoss)) + A(kSpecialDeductions);
    A(kTaxableIncome) = A(kBeforeSpecial) - A(kNolAndSpecial);
  }

 private:
  Currency& A(int slot) { return m_.cb.AmountsArray(slot); }
  Currency Sum(int first, int last) {
    Currency total;
    for (int slot = first; slot <= last; ++slot) total += A(slot);
    return total;
  }
  Currency EnteredDeductions() {
    Currency total;
    for (int slot : kEnteredDeductions) total += A(slot);
    return total;
  }
  // The dividend lines, the entered special deductions and the further special deduction of field 60.
  Currency AllSpecialDeductions() {
    return Sum(kFirstDeductionLine, kLastDeductionLine) + EnteredDeductions() +
           FieldAmount(m_, 'D', kOtherSpecialDeduction);
  }

  void Income() {
    A(kGrossProfitBase) = Currency();
    // Slot 2 is passed over between the two clearings because it holds the cost of goods sold,
    // which is read below.
    ClearSlots(m_.cb.AmountsArray, kGrossProfit, kTaxableIncome);
    A(kSpecialTotal) = Currency();
    A(kSection263ADeductions) = Currency();
    // Filled only on some paths below, so an earlier run's lines must not survive.
    A(kCarryover) = Currency();
    ClearSlots(m_.cb.AmountsArray, kWsIncome, kWsTotal);

    A(kGrossProfitBase) = FieldAmount(m_, 'D', kGrossReceipts) - FieldAmount(m_, 'D', kReturns);
    A(kGrossProfit) = A(kGrossProfitBase) - A(kCostOfGoodsSold);
    A(kDividendsSlot) = A(kTotalDividends);
    A(kDividendsSlot + 1) = A(kCapitalGainNetIncome);
    A(kDividendsSlot + 2) = A(kForm4797Ordinary);
    // Adds slots 3 to 6, so the gross profit, dividends, capital gain and Form 4797 amount have to
    // be set before this line.
    A(kTotalIncome) = Sum(kGrossProfit, kDividendsSlot + 2);
    for (int field : kOtherIncome) A(kTotalIncome) += FieldAmount(m_, 'D', field);
    A(kOfficers) =
        FieldBlank(m_, kOfficersField) ? A(kOfficersWorksheet) : FieldAmount(m_, 'D', kOfficersField);
    // Bad debts of 1000 with recoveries of 500 give 1000 - 200 = 800; larger recoveries stop at 0.
    A(kBadDebts) = ExcessOverZero(FieldAmount(m_, 'D', kBadDebtsField),
                                  rt::RoundedProduct(FieldAmount(m_, 'D', kBadDebtRecoveries), 0.4));
  }

  void Deductions() {
    // Posted on every run, so a blank field takes out the entry of an earlier one.
    LOADLIST::PostToLine(m_, kStateIncomeTaxList, "State income taxes",
                         FieldAmount(m_, 'D', kStateIncomeTaxes), kTaxesField, kTaxesPostedFlag);
    // Read after the posting, since this field is the line the state income taxes are posted to.
    A(kTaxes) = FieldAmount(m_, 'D', kTaxesField);

    // Without the flag slot 13 keeps the 0 from Income, and the field text is set to "0" to match.
    if (FlagIs(m_, kDepreciationFlag, 'Y')) {
      A(kDepreciation) = A(kDepreciationTotal) + A(kDepreciationOther);
      m_.cb.EntryText15(kDepreciationField) = TrimmedText(A(kDepreciation));
    } else {
      m_.cb.EntryText15(kDepreciationField) = "0";
    }
    A(kDepreciationNet) = ExcessOverZero(A(kDepreciation), FieldAmount(m_, 'D', kDepreciationClaimed));

    LOADLIST::PostToLine(m_, kMealsList, "Meals & entertainment expenses",
                         rt::RoundedProduct(FieldAmount(m_, 'D', kMealsEntered), 0.5), kMealsField,
                         kMealsPostedFlag);
    A(kMeals) = FieldAmount(m_, 'D', kMealsField);
    if (FlagIs(m_, kSection263AFlag, 'Y')) {
      A(kSection263ADeductions) = A(kMeals);
      for (int field : kSection263AFields) A(kSection263ADeductions) += FieldAmount(m_, 'D', field);
    }

    A(kTotalDeductions) = A(kOfficers) + A(kBadDebts) + A(kTaxes) + A(kDepreciationNet) + A(kMeals);
    for (int field : kOtherDeductions) A(kTotalDeductions) += FieldAmount(m_, 'D', field);
    A(kTotalDeductions) += A(kContributions);  // 0 until the limit is known
    // A provisional figure without contributions; their limit is worked out from it and the line
    // is then computed again.
    A(kBeforeSpecial) = A(kTotalIncome) - A(kTotalDeductions);
    A(kNetOperatingLoss) = FieldBlank(m_, kNolField) ? A(kNolCarried) : FieldAmount(m_, 'D', kNolField);
  }

  // Contributions up to 10 percent of the income before them and the special deductions.
  void Contributions() {
    // With 50000 before special deductions and a loss of 10000, the limit is 10 percent of 40000,
    // or 4000. Contributions of 3000 and a carryover of 2500 are then cut from 5500 to 4000, and
    // slot 17 falls to 46000.
    A(kLimitIncome) = A(kBeforeSpecial) - rt::Abs(A(kNetOperatingLoss));
    A(kLimit) = FieldBlank(m_, kLimitField) ? rt::RoundedProduct(A(kLimitIncome), 0.1)
                                            : FieldAmount(m_, 'D', kLimitField);
    // A negative limit allows nothing: the contributions and the carryover keep the 0 that Income
    // gave them.
    if (A(kLimit) >= Currency()) {
      A(kCarryover) =
          FieldBlank(m_, kCarryoverField) ? A(kPriorCarryover) : FieldAmount(m_, 'D', kCarryoverField);
      Currency allowed = FieldAmount(m_, 'D', kContributionsField) + A(kCarryover);
      if (allowed > A(kLimit)) allowed = A(kLimit);
      if (allowed < Currency()) allowed = Currency();
      A(kContributions) = allowed;
    }
    // Deductions added this slot while it was 0, so the amount enters the total once. A second
    // call without Deductions before it would add it again.
    A(kTotalDeductions) += A(kContributions);
    A(kBeforeSpecial) = A(kTotalIncome) - A(kTotalDeductions);
  }

  // The dividends-received deduction into slot 45. False when the special deductions of slot 18 are set
  // here already (income before them is not above 0, or the worksheet's net is negative), so slot 53 is not.
  bool DividendsReceived() {
    if (!FieldBlank(m_, kDividendsOverride)) {
      A(kDividendsDeduction) = FieldAmount(m_, 'D', kDividendsOverride);
      return true;
    }
    if (A(kTotalDividends).IsZero()) {
      A(kDividendsDeduction) = Currency();
      return true;
    }
    // With no income left the deductions are taken in full, without the percentage limits, and go
    // into slots 45 and 18 together.
    if (A(kBeforeSpecial) <= Currency()) {
      A(kDividendsDeduction) = AllSpecialDeductions();
      A(kSpecialDeductions) = A(kDividendsDeduction);
      return false;
    }

    // The 80 percent group first: its limit is 80 percent of income less the entered special deductions.
    A(kWsIncome) = A(kBeforeSpecial);
    A(kWsEnteredDeductions) = EnteredDeductions();
    A(kWsNet) = A(kWsIncome) - A(kWsEnteredDeductions);
    A(kWsEightyLimit) = rt::RoundedProduct(A(kWsNet), 0.8);
    for (int slot : kEightyGroup) A(kWsEightyGroup) += A(slot);
    A(kWsEightyAllowed) = A(kWsEightyGroup) < A(kWsEightyLimit) ? A(kWsEightyGroup) : A(kWsEightyLimit);
    // A deduction that creates a net operating loss is not limited.
    const bool limited = A(kWsNet) - (Sum(kFirstDeductionLine, kLastDeductionLine) +
                                      FieldAmount(m_, 'D', kOtherSpecialDeduction)) >=
                         Currency();
    // The limit slot is set to 0 to go with the full deduction, so the tests below need the flag
    // as well as the amounts.
    if (!limited) {
      A(kWsEightyLimit) = Currency();
      A(kWsEightyAllowed) = A(kWsEightyGroup);
    }
    // A net of 10000 and a group deduction of 9600 give a limit of 8000, so 8000 is the whole
    // deduction and the 70 percent group adds nothing.
    if (A(kWsEightyGroup) > A(kWsEightyLimit) && limited) {
      A(kDividendsDeduction) = A(kWsEightyAllowed);
      return true;
    }

    // Then the 70 percent group, limited to 70 percent of the net less the 80 percent group's dividends.
    for (int field : kSeventyGroupDividends) A(kWsSeventyDividends) += FieldAmount(m_, 'D', field);
    A(kWsSeventyNet) = ExcessOverZero(A(kWsNet), A(kWsSeventyDividends));
    A(kWsSeventyLimit) = rt::RoundedProduct(A(kWsSeventyNet), 0.7);
    // The second group is what remains of slots 37 to 44 once the first is taken out: slots 37, 40
    // and 42. With a net of 10000, first-group dividends of 5000 deducted at 4000 and 4200 in this
    // group, the limit is 70 percent of 5000, or 3500, and the total is 7500.
    A(kWsSeventyGroup) = ExcessOverZero(Sum(kFirstDeductionLine, kLastDeductionLine), A(kWsEightyGroup));
    A(kWsSeventyAllowed) = LesserNotBelowZero(A(kWsSeventyLimit), A(kWsSeventyGroup));
    if (!limited) {
      A(kWsSeventyLimit) = Currency();
      A(kWsSeventyAllowed) = A(kWsSeventyGroup);
    }
    // Reached when the entered deductions exceed an income that is above 0. The sum replaces the
    // worksheet result in slot 45.
    if (A(kWsNet) < Currency()) {
      A(kDividendsDeduction) = AllSpecialDeductions();
      A(kSpecialDeductions) = A(kDividendsDeduction);
      return false;
    }
    A(kWsTotal) = A(kWsEightyAllowed) + A(kWsSeventyAllowed);
    A(kDividendsDeduction) = A(kWsTotal);
    return true;
  }

  void SpecialDeductions() {
    // Expects slot 45 to hold the dividends-received deduction alone; the entered deductions and
    // field 60 are added here.
    A(kSpecialTotal) =
        A(kDividendsDeduction) + EnteredDeductions() + FieldAmount(m_, 'D', kOtherSpecialDeduction);
    A(kSpecialDeductions) = A(kSpecialTotal);
  }

  Machine& m_;
};

}  // namespace

void ComputePage1Form1120(Machine& m) {
  Page1(m).Compute();
}

}  // namespace taxsuite::CCOMP06
