/*
 * Recomputes the totals of one copy of a form from the fields of its unpacked record.
 * RecomputeCopy picks the calculation by CurrentDataFile, and that calculation clears its block of
 * slots in AmountsArray, fills it step by step and reads earlier slots back for later lines. Slots
 * numbered by FormInstance lie outside those blocks and hold amounts that have to outlast the
 * copy. Schedule C also runs the Form 8829 calculation in the middle of its own, between the
 * tentative and the net profit.
 */
#include "prep_stage34/CopyRecompute.h"

#include <array>
#include <cstdint>
#include <span>

#include "calc_business/CALCMSC1.h"
#include "prep_stage34/CALC8829.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::CopyRecompute {

namespace {

using rt::Currency;

// Schedule C (data file 1). Fields of the copy's record.
constexpr int kGrossReceiptsField = 2041;
constexpr int kReturnsField = 2042;
constexpr int kOtherIncomeField = 2043;
constexpr int kFirstCostField = 2044;
// The last cost field counts in the cost total and is also shown alone in slot 225.
constexpr int kLastCostField = 2048;  // other costs
constexpr int kEndingInventoryField = 2049;
constexpr int kFirstOtherIncomeItem = 2052;
constexpr int kLastOtherIncomeItem = 2056;
constexpr int kFirstExtraCostField = 2057;
constexpr int kLastExtraCostField = 2061;
constexpr int kFirstExpenseField = 2062;
constexpr int kLastExpenseField = 2079;
constexpr int kMealsField = 2080;
constexpr int kField2081 = 2081;
constexpr int kField2082 = 2082;
constexpr int kField2083 = 2083;
constexpr int kField1348 = 1348;
constexpr int kFirstOtherExpenseField = 67;
constexpr int kLastOtherExpenseField = 86;
constexpr int kScheduleCLossLimitField = 2035;
constexpr int kExtraCostsFlag = 798;
constexpr int kOtherIncomeFlag = 797;
constexpr int kStoredAmountFlag = 799;
constexpr int kOtherExpensesFlag = 801;
// Schedule C slots.
constexpr int kFirstScheduleCSlot = 210;
constexpr int kLastScheduleCSlot = 227;
constexpr int kNetReceipts = 210;
constexpr int kCostOfGoodsSold = 211;
constexpr int kGrossProfit = 212;
constexpr int kOtherIncome = 213;
constexpr int kGrossIncome = 214;
constexpr int kFromField1348 = 215;
constexpr int kStoredAmount = 216;
constexpr int kMealsNotDeductible = 217;
constexpr int kMealsDeductible = 218;
constexpr int kExcessOf2082Over2083 = 219;
constexpr int kOtherExpenses = 220;  // with the stored amount
constexpr int kTotalExpenses = 221;
constexpr int kNetProfit = 222;
constexpr int kTentativeProfit = 223;
constexpr int kHomeOfficeDeduction = 224;
constexpr int kOtherCosts = 225;
constexpr int kCostsTotal = 226;
constexpr int kPartIIICostOfGoods = 227;
constexpr int kFirst8829Slot = 1738;
constexpr int kLast8829Slot = 1765;
constexpr int kForm8829Allowed = 1759;
constexpr int kFirst8829CopySlot = 3472;
constexpr int kLast8829CopySlot = 3474;
constexpr int kNetProfitPerCopy = 1800;
// A base plus FormInstance gives the copy's slot, so copy 2 has its net profit in 1802 and its
// stored amount in 2702.
constexpr int kStoredPerCopy = 2700;

// Schedule F (data file 4).
constexpr int kFarmMethodFlag = 1018;
constexpr int kInventoryAboveFlag = 1019;
constexpr int kFarmStoredFlag = 1022;
constexpr int kFarmOtherExpensesFlag = 1024;
constexpr int kResaleSalesField = 2458;
constexpr int kBasisField = 2459;
constexpr int kBeginningInventoryField = 2451;
constexpr int kFarmEndingInventoryField = 2452;
constexpr int kFirstFarmExpense = 2473;
constexpr int kLastFarmExpense = 2484;
constexpr int kField2485 = 2485;
constexpr int kField2486 = 2486;
constexpr int kFirstMoreFarmExpense = 2487;
constexpr int kLastMoreFarmExpense = 2496;
constexpr int kFirstFarmOtherItem = 2501;
constexpr int kLastFarmOtherItem = 2507;
constexpr int kFarmSubtractedField = 1578;
constexpr int kField1320 = 1320;
constexpr int kFarmLossLimitField = 2450;
constexpr int kAccrualIncomeFields[] = {2458, 2460, 2462, 2464, 2465, 2467, 2469, 2471, 2472};
constexpr int kCashIncomeFields[] = {2460, 2462, 2464, 2465, 2467, 2469, 2470, 2471, 2472};
constexpr int kFarmOtherExpenseFields[] = {2497, 2498, 2499, 2500, 2034, 1793};
constexpr int kFirstScheduleFSlot = 345;
constexpr int kLastScheduleFSlot = 359;
constexpr int kSalesProfit = 345;
constexpr int kFarmGrossIncome = 346;
constexpr int kFromField1320 = 347;
constexpr int kExcessOf2485Over2486 = 348;
constexpr int kFarmOtherExpenses = 349;
constexpr int kFarmTotalExpenses = 350;
constexpr int kFarmNetProfit = 351;
constexpr int kFarmStoredAmount = 352;
constexpr int kAccrualIncome = 355;
constexpr int kInventoryAndCost = 356;
constexpr int kInventoryChange = 357;
constexpr int kAccrualGrossIncome = 358;
constexpr int kFarmStoredPerCopy = 3200;

// Form 4835 (data file 5).
constexpr int kRentalExtraFlag = 367;
constexpr int kRentalStoredFlag = 365;
constexpr int kFirstRentalExpense = 969;
constexpr int kLastRentalExpense = 980;
constexpr int kField981 = 981;
constexpr int kField982 = 982;
constexpr int kFirstMoreRentalExpense = 983;
constexpr int kLastMoreRentalExpense = 992;
constexpr int kFirstRentalOther = 993;
constexpr int kLastRentalOther = 998;
constexpr int kFirstRentalExtra = 2523;
constexpr int kLastRentalExtra = 2527;
constexpr int kField1340 = 1340;
constexpr int kRentalSubtractedField = 574;
// The number 1019 is also a flag of Schedule F; here it is a field of class C, and the two are
// unrelated.
constexpr int kRentalLossLimitField = 1019;
constexpr int kRentalIncomeFields[] = {957, 959, 961, 962, 964, 966, 967, 968};
constexpr int kFirstForm4835Slot = 1077;
constexpr int kLastForm4835Slot = 1085;
constexpr int kRentalGrossIncome = 1077;
constexpr int kFromField1340 = 1078;
constexpr int kExcessOf981Over982 = 1079;
constexpr int kRentalOtherExpenses = 1080;
constexpr int kRentalTotalExpenses = 1081;
constexpr int kRentalNet = 1082;
constexpr int kRentalNetAgain = 1083;
constexpr int kRentalStoredAmount = 1084;
// This base and the next lie 15 apart, which leaves room for copies 1 to 15. The net of a copy 16
// would fall on 3425, the stored amount of copy 1.
constexpr int kRentalNetPerCopy = 3409;
constexpr int kRentalStoredPerCopy = 3424;

// Form 6198 (data file 6).
constexpr int kFirstActivityField = 1112;
constexpr int kLastActivityField = 1115;
constexpr int kActivitySubtractedField = 1116;
constexpr int kFirstInvestedField = 1117;
constexpr int kSecondInvestedField = 1118;
constexpr int kInvestedSubtractedField = 1119;
constexpr int kFirstAtRiskField = 1120;
constexpr int kSecondAtRiskField = 1121;
constexpr int kAtRiskSubtractedField = 1122;
constexpr int kAtRiskEnteredField = 1123;
constexpr int kAtRiskAddedField = 1124;
constexpr int kAtRiskReductionField = 1125;
constexpr int kPriorLossField = 1126;
constexpr int kPriorLossFlag = 418;
constexpr int kAtRiskEnteredFlag = 419;
constexpr int kFirstForm6198Slot = 1293;
constexpr int kLastForm6198Slot = 1307;
constexpr int kActivityResult = 1293;
constexpr int kInvested = 1294;
constexpr int kInvestedNet = 1295;
constexpr int kInvestedAtRisk = 1296;
constexpr int kAtRiskBefore = 1297;
constexpr int kAtRisk = 1298;
constexpr int kAtRiskAdded = 1299;
constexpr int kAtRiskNet = 1300;
constexpr int kAtRiskByDetail = 1301;
constexpr int kAmountAtRisk = 1302;
constexpr int kDeductibleLoss = 1303;

// Form 8814 (data file 13).
constexpr int kFirstInterestField = 1600;
constexpr int kSecondInterestField = 1602;
constexpr int kFirstExemptField = 1603;
constexpr int kSecondExemptField = 1604;
constexpr int kDividendsField = 1605;
constexpr int kDividendsLessField = 1606;
constexpr int kCapitalGainField = 1607;
constexpr int kFirstForm8814Slot = 435;
constexpr int kLastForm8814Slot = 442;
constexpr int kChildInterest = 435;
constexpr int kChildExempt = 436;
constexpr int kChildDividends = 437;
constexpr int kChildIncome = 438;
constexpr int kIncludedIncome = 439;
constexpr int kOverUntaxedAmount = 440;
constexpr int kChildTax = 441;

// Several fields in one formula: added in double precision, turned into currency once.
Currency FieldsAddedOnce(const Machine& m, std::span<const int> fields) {
  // Converting field by field would round each one to the precision of Currency; here only the
  // finished sum is rounded.
  double total = 0;
  for (int f : fields) total += rt::Val(m.cb.EntryText7(f).View());
  return rt::ToCurrency(total);
}
Currency Sum(Machine& m, int16_t first, int16_t last) {
  return CALCMSC1::SumFieldRange(m, "C", first, last, 1);
}
// The first character alone decides, so a typed "0" counts as entered and differs from a blank
// field.
bool Entered(const Machine& m, int field) {
  return !Text::IsBlank(m.cb.EntryText7(field).View().substr(0, 1));
}
Currency Pos(Currency x) {
  return CALCMSC1::ExcessOverZero(x, Currency());
}

// A loss is held to the amount entered in the field, when one is entered.
void LossLimit(const Machine& m, Currency& result, int field) {
  const Currency limit = rt::Abs(FieldAmount(m, 'C', field));
  // With 4,000 entered, a loss of 9,000 becomes 4,000, while a loss of 3,000 or a profit stays as
  // it is. An entered zero wipes the loss out. The entry's sign does not matter, because its
  // absolute value is used.
  if (Entered(m, field) && result < Currency() && limit < rt::Abs(result)) result = -limit;
}
// The amount kept in the copy's own slot when the flag is set; otherwise both cleared.
Currency PerCopy(Machine& m, int flag, int base) {
  // A reference, so that the reset below reaches the array. The amount itself is not computed
  // here: with the flag set it has to be in the slot already, and without it a leftover amount is
  // removed so it cannot return later.
  Currency& stored = m.cb.AmountsArray(base + m.cb.FormInstance);
  if (FlagIs(m, flag, 'Y')) return stored;
  stored = Currency();
  return Currency();
}

void ScheduleC(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const int copy = m.cb.FormInstance;
  // Clearing is part of the calculation. Some slots below are set only under a flag and then added
  // to, and the Form 8829 calculation can return without writing slot 1759, so an old amount would
  // flow into this copy.
  ClearSlots(a, kFirstScheduleCSlot, kLastScheduleCSlot);
  ClearSlots(a, kFirst8829Slot, kLast8829Slot);
  ClearSlots(a, kFirst8829CopySlot, kLast8829CopySlot);
  a(kOtherCosts) = FieldAmount(m, 'C', kLastCostField);
  a(kCostsTotal) = Sum(m, kFirstCostField, kLastCostField);
  if (FlagIs(m, kExtraCostsFlag, 'Y')) {
    const Currency extra = Sum(m, kFirstExtraCostField, kLastExtraCostField);
    // The extra costs go into both slots because slot 225 only shows a part of the total in slot
    // 226 and is not added to it later.
    a(kOtherCosts) += extra;
    a(kCostsTotal) += extra;
  }
  // Costs of 5,000 less an ending inventory of 1,200 give 3,800; an inventory above the costs
  // gives zero and not a negative cost.
  a(kPartIIICostOfGoods) = Pos(a(kCostsTotal) - FieldAmount(m, 'C', kEndingInventoryField));
  a(kNetReceipts) = Pos(FieldAmount(m, 'C', kGrossReceiptsField) - FieldAmount(m, 'C', kReturnsField));
  a(kCostOfGoodsSold) = a(kPartIIICostOfGoods);
  a(kGrossProfit) = a(kNetReceipts) - a(kCostOfGoodsSold);
  a(kOtherIncome) = FieldAmount(m, 'C', kOtherIncomeField);
  // only a flag never written leaves out the other income
  if (m.cb.ReturnFlags(kOtherIncomeFlag).View()[0] != '\0') {
    a(kOtherIncome) += Sum(m, kFirstOtherIncomeItem, kLastOtherIncomeItem);
  }
  a(kGrossIncome) = a(kGrossProfit) + a(kOtherIncome);
  a(kStoredAmount) = PerCopy(m, kStoredAmountFlag, kStoredPerCopy);
  a(kFromField1348) = FieldAmount(m, 'C', kField1348);
  const Currency expenses = Sum(m, kFirstExpenseField, kLastExpenseField);
  // The half that is not deductible is rounded and the other half is the remainder, so 101 splits
  // into 51 and 50 and the two still add up to the field.
  a(kMealsNotDeductible) = rt::RoundedProduct(FieldAmount(m, 'C', kMealsField), 0.5);
  a(kMealsDeductible) = FieldAmount(m, 'C', kMealsField) - a(kMealsNotDeductible);
  a(kExcessOf2082Over2083) = Pos(FieldAmount(m, 'C', kField2082) - FieldAmount(m, 'C', kField2083));
  if (FlagIs(m, kOtherExpensesFlag, 'Y'))
    a(kOtherExpenses) = Sum(m, kFirstOtherExpenseField, kLastOtherExpenseField);
  // Added outside the flag's test, so the stored amount counts even when no other expenses are
  // listed. Without the flag the slot still holds the zero from the clearing.
  a(kOtherExpenses) += a(kStoredAmount);
  a(kTotalExpenses) = FieldAmount(m, 'C', kField2081) + a(kMealsDeductible) + a(kExcessOf2082Over2083) +
                      a(kOtherExpenses) + expenses + a(kFromField1348);
  // This has to be in its slot before the next call, which uses it as the income limit when the
  // record has none entered.
  a(kTentativeProfit) = a(kGrossIncome) - a(kTotalExpenses);
  CALC8829::ComputeForm8829(m);
  a(kHomeOfficeDeduction) = a(kForm8829Allowed);
  Currency net = a(kTentativeProfit) - a(kHomeOfficeDeduction);
  // The limit applies after the home office deduction, so it holds the final loss and not the
  // tentative one.
  LossLimit(m, net, kScheduleCLossLimitField);
  a(kNetProfit) = net;
  // Slot 222 is cleared by the next Schedule C copy; this one stays.
  a(kNetProfitPerCopy + copy) = net;
}

void ScheduleF(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, kFirstScheduleFSlot, kLastScheduleFSlot);
  // Any value other than "A", a blank included, takes the cash branch.
  if (m.cb.ReturnFlags(kFarmMethodFlag) == "A") {
    a(kAccrualIncome) = FieldsAddedOnce(m, kAccrualIncomeFields);
    // On the accrual side the sales of field 2458 count in full as income, and their basis in
    // field 2459 is taken off here together with the beginning inventory.
    a(kInventoryAndCost) = FieldsAddedOnce(m, std::array{kBeginningInventoryField, kBasisField});
    a(kInventoryChange) = a(kInventoryAndCost) - FieldAmount(m, 'C', kFarmEndingInventoryField);
    // 10,000 and 4,000 less an ending inventory of 9,000 leave 5,000 to subtract. With an ending
    // inventory of 16,000 the change is -2,000: the flag stores it as 2,000 and adds it, and
    // without the flag -2,000 is subtracted. Income rises by 2,000 either way, and only the sign
    // in slot 357 differs.
    if (FieldAmount(m, 'C', kFarmEndingInventoryField) > a(kInventoryAndCost) &&
        FlagIs(m, kInventoryAboveFlag, 'Y')) {
      a(kInventoryChange) = rt::Abs(a(kInventoryChange));
      a(kAccrualGrossIncome) = a(kAccrualIncome) + a(kInventoryChange);
    } else {
      a(kAccrualGrossIncome) = a(kAccrualIncome) - a(kInventoryChange);
    }
    a(kFarmGrossIncome) = a(kAccrualGrossIncome);
  } else {
    // Not held at zero, so a sale below its basis lowers the gross income.
    a(kSalesProfit) = FieldAmount(m, 'C', kResaleSalesField) - FieldAmount(m, 'C', kBasisField);
    a(kFarmGrossIncome) = FieldsAddedOnce(m, kCashIncomeFields) + a(kSalesProfit);
  }
  const Currency expenses = Sum(m, kFirstFarmExpense, kLastFarmExpense);
  a(kExcessOf2485Over2486) = Pos(FieldAmount(m, 'C', kField2485) - FieldAmount(m, 'C', kField2486));
  const Currency moreExpenses = Sum(m, kFirstMoreFarmExpense, kLastMoreFarmExpense);
  a(kFarmOtherExpenses) = FieldsAddedOnce(m, kFarmOtherExpenseFields);
  if (FlagIs(m, kFarmOtherExpensesFlag, 'Y'))
    a(kFarmOtherExpenses) += Sum(m, kFirstFarmOtherItem, kLastFarmOtherItem);
  // The amount reduces the expenses whether it was typed with a minus sign or without.
  a(kFarmOtherExpenses) -= rt::Abs(FieldAmount(m, 'C', kFarmSubtractedField));
  a(kFarmStoredAmount) = PerCopy(m, kFarmStoredFlag, kFarmStoredPerCopy);
  a(kFromField1320) = FieldAmount(m, 'C', kField1320);
  a(kFarmOtherExpenses) += a(kFarmStoredAmount);
  a(kFarmTotalExpenses) =
      a(kExcessOf2485Over2486) + a(kFarmOtherExpenses) + expenses + moreExpenses + a(kFromField1320);
  Currency net = a(kFarmGrossIncome) - a(kFarmTotalExpenses);
  LossLimit(m, net, kFarmLossLimitField);
  // Schedule F keeps its net profit in this slot only, so it has to be read before the next copy
  // is computed.
  a(kFarmNetProfit) = net;
}

void Form4835(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const int copy = m.cb.FormInstance;
  ClearSlots(a, kFirstForm4835Slot, kLastForm4835Slot);
  a(kRentalGrossIncome) = FieldsAddedOnce(m, kRentalIncomeFields);
  const Currency expenses = Sum(m, kFirstRentalExpense, kLastRentalExpense);
  // Only the part of field 981 above field 982 is an expense; a larger field 982 gives zero and
  // does not lower the total.
  a(kExcessOf981Over982) = Pos(FieldAmount(m, 'C', kField981) - FieldAmount(m, 'C', kField982));
  const Currency moreExpenses = Sum(m, kFirstMoreRentalExpense, kLastMoreRentalExpense);
  a(kRentalOtherExpenses) = Sum(m, kFirstRentalOther, kLastRentalOther);
  if (FlagIs(m, kRentalExtraFlag, 'Y'))
    a(kRentalOtherExpenses) += Sum(m, kFirstRentalExtra, kLastRentalExtra);
  a(kRentalStoredAmount) = PerCopy(m, kRentalStoredFlag, kRentalStoredPerCopy);
  a(kFromField1340) = FieldAmount(m, 'C', kField1340);
  // The slot already holds the listed items and, under the flag, the extra ones. The stored amount
  // is added and the subtracted field taken off without regard to its sign.
  a(kRentalOtherExpenses) =
      a(kRentalOtherExpenses) + a(kRentalStoredAmount) - rt::Abs(FieldAmount(m, 'C', kRentalSubtractedField));
  a(kRentalTotalExpenses) =
      a(kExcessOf981Over982) + a(kRentalOtherExpenses) + expenses + moreExpenses + a(kFromField1340);
  Currency net = a(kRentalGrossIncome) - a(kRentalTotalExpenses);
  LossLimit(m, net, kRentalLossLimitField);
  a(kRentalNet) = net;
  // The same net goes to three slots. Slots 1082 and 1083 are cleared for the next copy, and this
  // one keeps the result by copy number.
  a(kRentalNetPerCopy + copy) = net;
  a(kRentalNetAgain) = net;
}

void Form6198(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, kFirstForm6198Slot, kLastForm6198Slot);
  a(kActivityResult) =
      Sum(m, kFirstActivityField, kLastActivityField) - FieldAmount(m, 'C', kActivitySubtractedField);
  // The prior amount is added with the sign it has in the field, so -500 deepens a loss by 500.
  if (FlagIs(m, kPriorLossFlag, 'Y'))
    a(kActivityResult) = FieldAmount(m, 'C', kPriorLossField) + a(kActivityResult);
  // With the three fields blank, this way of finding the amount at risk stays at zero and the
  // detailed figures below decide alone.
  if (Entered(m, kFirstInvestedField) || Entered(m, kSecondInvestedField) ||
      Entered(m, kInvestedSubtractedField)) {
    a(kInvested) = FieldsAddedOnce(m, std::array{kFirstInvestedField, kSecondInvestedField});
    // The signed result is kept beside the one held at zero, and only the latter takes part in the
    // comparison below.
    a(kInvestedNet) = a(kInvested) - FieldAmount(m, 'C', kInvestedSubtractedField);
    a(kInvestedAtRisk) = Pos(a(kInvested) - FieldAmount(m, 'C', kInvestedSubtractedField));
  }
  // An entered amount replaces the two fields and their subtraction, and slot 1297 then stays at
  // zero.
  if (FlagIs(m, kAtRiskEnteredFlag, 'Y')) {
    a(kAtRisk) = FieldAmount(m, 'C', kAtRiskEnteredField);
  } else {
    a(kAtRiskBefore) = FieldsAddedOnce(m, std::array{kFirstAtRiskField, kSecondAtRiskField});
    a(kAtRisk) = Pos(a(kAtRiskBefore) - FieldAmount(m, 'C', kAtRiskSubtractedField));
  }
  a(kAtRiskAdded) = FieldAmount(m, 'C', kAtRiskAddedField) + a(kAtRisk);
  a(kAtRiskNet) = a(kAtRiskAdded) - FieldAmount(m, 'C', kAtRiskReductionField);
  a(kAtRiskByDetail) = Pos(a(kAtRiskAdded) - FieldAmount(m, 'C', kAtRiskReductionField));
  // The larger of the two ways counts. With 3,000 and 4,500 the amount at risk is 4,500, so a loss
  // of 6,000 is deductible up to 4,500 and a loss of 2,000 in full.
  a(kAmountAtRisk) = CALCMSC1::GreaterOf(a(kInvestedAtRisk), a(kAtRiskByDetail));
  if (a(kAmountAtRisk) <= Currency()) {
    a(kAmountAtRisk) = Currency();
    a(kDeductibleLoss) = Currency();
  } else if (a(kActivityResult) < Currency()) {
    // The deductible loss is stored as a positive amount. For a profit neither branch runs and the
    // slot keeps the zero from the clearing.
    const Currency loss = rt::Abs(a(kActivityResult));
    a(kDeductibleLoss) = loss < a(kAmountAtRisk) ? loss : a(kAmountAtRisk);
  }
}

void Form8814(Machine& m) {
  const Currency kBaseAmount = Currency::FromInt(1000);
  const Currency kUntaxedAmount = Currency::FromInt(500);
  const Currency kIncomeCeiling = Currency::FromInt(5000);
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, kFirstForm8814Slot, kLastForm8814Slot);
  a(kChildInterest) = FieldsAddedOnce(m, std::array{kFirstInterestField, kSecondInterestField});
  // Recorded in its own slot only; the exempt amounts do not enter the child's income below.
  a(kChildExempt) = FieldsAddedOnce(m, std::array{kFirstExemptField, kSecondExemptField});
  a(kChildDividends) = Pos(FieldAmount(m, 'C', kDividendsField) - FieldAmount(m, 'C', kDividendsLessField));
  a(kChildIncome) = a(kChildInterest) + a(kChildDividends);
  // From 5,000 on, the included income and the tax stay at zero, while the interest, dividend and
  // income slots are already filled.
  if (a(kChildIncome) >= kIncomeCeiling) return;
  if (a(kChildIncome) > kBaseAmount) a(kIncludedIncome) = Pos(a(kChildIncome) - kBaseAmount);
  // Testing the income above zero also protects the division.
  if (Entered(m, kCapitalGainField) && a(kChildIncome) > Currency()) {
    const Currency gainShare =
        rt::ToCurrency(rt::Divide(FieldAmount(m, 'C', kCapitalGainField), a(kChildIncome)));
    const Currency above = Pos(a(kChildIncome) - kBaseAmount);
    // Takes the capital gain's proportional part out of the income above 1,000. With an income of
    // 1,800 and a gain of 450 the share is 0.25, the part is 200 of the 800, and 600 is included
    // in place of the 800 set before.
    const Currency gainPart = rt::RoundHalfUp(gainShare * above);
    a(kIncludedIncome) = above - gainPart;
  }
  a(kOverUntaxedAmount) = Pos(a(kChildIncome) - kUntaxedAmount);
  // The tax is 15 percent of what exceeds 500, and an income of 800 gives 45. At an income of
  // 1,000 the product reaches 75 and stays there, so the two branches meet without a jump.
  if (a(kOverUntaxedAmount) >= kUntaxedAmount) {
    a(kChildTax) = Currency::FromInt(75);
  } else {
    a(kChildTax) = rt::RoundedProduct(a(kOverUntaxedAmount), 0.15);
  }
}

}  // namespace

void RecomputeCopy(Machine& m) {
  // The copy number is put back after the calculation, so the caller can go on counting with it.
  const int16_t entry = m.cb.FormInstance;
  // The number selects the layout by which the fields are read, so the record unpacked has to come
  // from that same data file. A number without a case changes nothing.
  switch (m.cb.CurrentDataFile) {
    case 1:
      ScheduleC(m);
      break;
    case 4:
      ScheduleF(m);
      break;
    case 5:
      Form4835(m);
      break;
    case 6:
      Form6198(m);
      break;
    case 13:
      Form8814(m);
      break;
    default:
      break;
  }
  m.cb.FormInstance = entry;
}

}  // namespace taxsuite::CopyRecompute
