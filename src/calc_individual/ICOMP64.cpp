#include "calc_individual/ICOMP64.h"

#include <cstdint>
#include <string_view>

#include "calc_business/CALCMSC1.h"
#include "calc_business/DEPRC40F.h"
#include "calc_individual/TaxHelpers.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP64 {

namespace {

using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;
using rt::Currency;

constexpr int kWages = 3;
constexpr int kPage2Income = 36;
constexpr int kItemized = 39;
constexpr int kDeductionTaken = 40;
constexpr int kAfterDeduction = 41;
constexpr int kAltBeforeExemptions = 400;
constexpr int kAltStatusCode = 1149;

constexpr int kEnteredAmt = 3408;
constexpr int kLossDeduction = 1309;
constexpr int kOverallLimit = 1310;
constexpr int kStandardLine = 1312;
constexpr int kMedicalLine = 1313;
constexpr int kTaxesLine = 1314;
constexpr int kMiscLine = 1315;
constexpr int kRefundLine = 1316;
constexpr int kDepreciation = 1317;
constexpr int kPassiveDepreciation = 1320;
constexpr int kListAmount = 1325;
constexpr int kOtherAdjustments = 1330;
constexpr int kTotalAdjustments = 1331;
constexpr int kChildShareFlag = 1332;
constexpr int kAmti = 1333;
constexpr int kExemption = 1334;
constexpr int kAfterExemption = 1336;
constexpr int kTentativeBeforeCredit = 1337;
constexpr int kMinimumTaxForeignCredit = 1341;
constexpr int kTentative = 1342;
constexpr int kAmt = 1345;
constexpr int kTaxableBeforeExemptions = 1308;
constexpr int kBeforeNol = 1311;
constexpr int kAtNol = 4000;
constexpr int kGainRuleFlag = 3478;

// Fields of a depreciation list record.
constexpr int16_t kListAmountField = 189;
constexpr int16_t kListAdjustmentField = 190;
constexpr int16_t kListActivityField = 191;

// Adjustment lines: line slot, entered field, the slot added to it.
struct AdjustmentLine {
  int line;
  int field;
  int plus;
};
constexpr AdjustmentLine kLines[] = {
    {.line = 1713, .field = 1127, .plus = 1313}, {.line = 1714, .field = 1128, .plus = 1314},
    {.line = 1715, .field = 1130, .plus = 1315}, {.line = 1716, .field = 1131, .plus = 1316},
    {.line = 1717, .field = 1133, .plus = 1317}, {.line = 1718, .field = 1134, .plus = 1318},
    {.line = 1719, .field = 1135, .plus = 1319}, {.line = 1720, .field = 1136, .plus = 1320},
    {.line = 1721, .field = 1138, .plus = 1321}, {.line = 1722, .field = 1139, .plus = 1322},
    {.line = 1723, .field = 1140, .plus = 1323}, {.line = 1724, .field = 1141, .plus = 1324},
    {.line = 1725, .field = 1142, .plus = 1325}, {.line = 1726, .field = 1143, .plus = 1326},
    {.line = 1727, .field = 1144, .plus = 1327}, {.line = 1728, .field = 1147, .plus = 1328},
    {.line = 1729, .field = 1149, .plus = 1329}, {.line = 1730, .field = 1137, .plus = 1340},
    {.line = 1731, .field = 2586, .plus = 1338},
};
constexpr int kOtherEnteredLines[] = {1145, 1146, 1148, 1150, 1375};
constexpr int kTotalledLines[] = {1713, 1714, 1715, 1717, 1718, 1719, 1720, 1721};

// The rates of the tentative minimum tax, exact: 26 percent of an amount ending in 25 or 75 is a whole
// dollar and a half, which rounds up.
constexpr Currency kRate26 = Currency::FromRaw(2600);
constexpr Currency kRate28 = Currency::FromRaw(2800);

double ValueOf(const Machine& m, int field) {
  return rt::Val(m.cb.EntryText7(field).View());
}

void ClearLines(Machine& m) {
  auto& a = m.cb.AmountsArray;
  for (int slot = 1308; slot <= 1349; ++slot) {
    // left as earlier modules filled them
    if (slot == 1310 || slot == 1326 || slot == 1338 || slot == 1340) continue;
    a(slot) = Currency();
  }
  ClearSlots(a, 1713, 1731);
  a(kAtNol) = Currency();
  a(kEnteredAmt) = Currency();
  a(kGainRuleFlag) = Currency();
}

// Itemized lines of the form; returns whether the return itemizes.
bool FillItemizedLines(Machine& m, bool alternative) {
  auto& a = m.cb.AmountsArray;
  if (alternative) {
    a(kTaxesLine) = a(1202);
    a(kMiscLine) = a(1205);
  } else {
    Currency cap = rt::RoundedProduct(a(kPage2Income), 0.025);
    a(kMedicalLine) = LesserNotBelowZero(a(153), cap);
    a(kTaxesLine) = a(157);
    a(kMiscLine) = a(176);
  }
  a(kRefundLine) = rt::ToCurrency(ValueOf(m, 123) + ValueOf(m, 1448));
  a(kMinimumTaxForeignCredit) = FieldAmount(m, 'C', 314);
  if (alternative) return false;
  if (a(kItemized) == a(kDeductionTaken)) return true;
  a(kStandardLine) = a(kDeductionTaken);
  a(kMedicalLine) = Currency();
  a(kTaxesLine) = Currency();
  a(kMiscLine) = Currency();
  return false;
}

void FillAdjustmentLines(Machine& m, bool alternative) {
  auto& a = m.cb.AmountsArray;
  for (const AdjustmentLine& l : kLines) {
    if (l.line == 1713 && alternative) continue;
    a(l.line) = FieldAmount(m, 'C', l.field) + a(l.plus);
  }
  if (a(1725) < Currency()) a(1725) = Currency();

  Currency other = a(1731);
  for (int slot = 1722; slot <= 1729; ++slot) other += a(slot);
  for (int field : kOtherEnteredLines) other += FieldAmount(m, 'C', field);
  a(kOtherAdjustments) = other;

  Currency total = FieldAmount(m, 'C', 1129) + a(kStandardLine) + FieldAmount(m, 'C', 1132) + a(1730) +
                   a(kOtherAdjustments);
  for (int slot : kTotalledLines) total += a(slot);
  a(kTotalAdjustments) = total - a(1716);
}

struct ExemptionRule {
  Currency exemption;
  Currency start;
  bool known;
};

ExemptionRule ExemptionByStatus(int64_t status) {
  switch (status) {
    case 1:
    case 4:
      return {.exemption = Currency::FromInt(33750), .start = Currency::FromInt(112500), .known = true};
    case 2:
    case 5:
      return {.exemption = Currency::FromInt(45000), .start = Currency::FromInt(150000), .known = true};
    case 3:
      return {.exemption = Currency::FromInt(22500), .start = Currency::FromInt(75000), .known = true};
    default:
      return {.exemption = Currency(), .start = Currency(), .known = false};
  }
}

ExemptionRule ExemptionByAlternativeCode(int64_t code) {
  switch (code) {
    case 1:
    case 2:
      return ExemptionByStatus(1);
    case 3:
    case 4:
    case 5:
      return ExemptionByStatus(3);
    case 6:
      return ExemptionByStatus(2);
    default:
      return {.exemption = Currency(), .start = Currency(), .known = false};
  }
}

Currency PhaseOutBound(int16_t status) {
  switch (status) {
    case 1:
    case 4:
      return Currency::FromInt(247500);
    case 2:
    case 5:
      return Currency::FromInt(330000);
    case 3:
      return Currency::FromInt(165000);
    default:
      return Currency();
  }
}

// The exemption of a child under 14 is limited by the child's earned income and a share of the entered
// figures.
Currency ChildLimit(Machine& m, Currency amti) {
  auto& a = m.cb.AmountsArray;
  double p = ValueOf(m, 1041) - ValueOf(m, 1039);
  Currency share;
  if (p > 0) {
    double d = ValueOf(m, 1040) + amti.ToDouble();
    Currency ratio = d == 0 ? Currency() : rt::ToCurrency(amti.ToDouble() / d);
    share = rt::RoundedProduct(p * ratio.ToDouble());
  }
  if (share > Currency::FromInt(1000)) a(kChildShareFlag) = Currency::FromInt(1);
  return a(kWages) + a(377) + a(382) - a(25) + a(384) + m.cb.PersonAmounts(78) +
         CALCMSC1::GreaterOf(share, Currency::FromInt(1000));
}

Currency Exemption(Machine& m, bool child, bool alternative) {
  Currency amti = m.cb.AmountsArray(kAmti);
  ExemptionRule rule = child ? ExemptionByStatus(1)
                       : alternative
                           ? ExemptionByAlternativeCode(rt::ToInt64(m.cb.AmountsArray(kAltStatusCode)))
                           : ExemptionByStatus(m.cb.FilingStatus);
  if (!rule.known) return Currency();
  if (!child && amti <= rule.start) return rule.exemption;

  if (amti >= PhaseOutBound(m.cb.FilingStatus)) return Currency();
  Currency excess = ExcessOverZero(amti, rule.start);
  Currency reduction = excess > Currency() ? rt::RoundedProduct(excess, 0.25) : Currency();
  Currency reduced = ExcessOverZero(rule.exemption, reduction);
  if (!child) return reduced;
  return LesserNotBelowZero(reduced, ChildLimit(m, amti));
}

Currency TentativeMinimumTax(int16_t status, Currency base) {
  Currency top = Currency::FromInt(status == 3 ? 87500 : 175000);
  if (base > top) {
    return rt::RoundHalfUp((base - top) * kRate28) + Currency::FromInt(status == 3 ? 22750 : 45500);
  }
  return rt::RoundHalfUp(base * kRate26);
}

// One record: field 191 holding "PASS" marks an asset of a passive activity.
void AddDepreciationRecord(Machine& m, std::string_view amount, std::string_view adjustment,
                           std::string_view activity) {
  auto& a = m.cb.AmountsArray;
  Currency value = AmountOf(adjustment);
  // case as written: "pass" is not a passive activity
  a(activity.find("PASS") != std::string_view::npos ? kPassiveDepreciation : kDepreciation) += value;
  a(kListAmount) += AmountOf(amount);
}

// Each asset's minimum-tax depreciation from the depreciation list data file; no file is an empty list.
void AddDepreciationList(Machine& m) {
  if (!DEPRC40F::ListDataFile::Exists(m)) return;
  DEPRC40F::ListDataFile list(m);
  for (int64_t record = 1; record <= list.RecordCount(); ++record) {
    list.Read(record);
    AddDepreciationRecord(m, list.Field(kListAmountField), list.Field(kListAdjustmentField),
                          list.Field(kListActivityField));
  }
}

}  // namespace

void ComputeForm6251(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearLines(m);
  if (TaxHelpers::IsEntered(m.cb.EntryText7(1152))) {
    a(kAmt) = FieldAmount(m, 'C', 1152);
    a(kEnteredAmt) = a(kAmt);
    return;
  }
  bool child = m.cb.PersonAges(1) < 14 || FlagIs(m, 455, 'Y');
  bool alternative = FlagIs(m, 609, 'Y');

  for (int slot = 1317; slot <= 1329; ++slot) {
    if (slot != 1326) a(slot) = a(slot + 2502);
  }
  AddDepreciationList(m);
  if (a(kListAmount) < Currency()) a(kListAmount) = Currency();

  a(kLossDeduction) = rt::Abs(FieldAmount(m, 'C', 130) + a(1451));
  bool itemizes = FillItemizedLines(m, alternative);
  FillAdjustmentLines(m, alternative);

  a(kTaxableBeforeExemptions) =
      (alternative ? a(kAltBeforeExemptions) : a(kAfterDeduction)) - FieldAmount(m, 'C', 534);
  if (!itemizes) a(kOverallLimit) = Currency();
  a(kBeforeNol) = a(kTotalAdjustments) + a(kTaxableBeforeExemptions) - a(kOverallLimit) + a(kLossDeduction);

  // the loss deduction is limited to 90 percent of the income before it
  Currency limit = rt::RoundedProduct(a(kBeforeNol), 0.9);
  Currency loss = TaxHelpers::IsEntered(m.cb.EntryText7(1368))
                      ? rt::ToCurrency(ValueOf(m, 1368) + ValueOf(m, 1151))
                      : FieldAmount(m, 'C', 1151) + a(1452);
  a(kAtNol) = LesserNotBelowZero(limit, loss);
  a(kAmti) = a(kBeforeNol) - a(kAtNol);

  if (m.cb.FilingStatus == 3 && a(kAmti) > Currency::FromInt(165000)) {
    a(kAmti) += a(kAmti) > Currency::FromInt(255000)
                    ? Currency::FromInt(22500)
                    : rt::RoundedProduct(a(kAmti) - Currency::FromInt(165000), 0.25);
  }

  a(kExemption) = Exemption(m, child, alternative);
  a(kAfterExemption) = a(kAmti) - a(kExemption);
  if (alternative && a(kAmti) > a(kAfterExemption) && FieldAmount(m, 'C', 1678) > a(kAfterExemption)) {
    a(kAfterExemption) = LesserNotBelowZero(a(kAmti), FieldAmount(m, 'C', 1678));
    a(kGainRuleFlag) = Currency::FromInt(1);
  }
  if (a(kAfterExemption) <= Currency()) {
    a(kAfterExemption) = Currency();
    a(kTentative) = Currency();
    a(kAmt) = Currency();
    return;
  }
  a(kTentativeBeforeCredit) = TentativeMinimumTax(m.cb.FilingStatus, a(kAfterExemption));
}

}  // namespace taxsuite::ICOMP64
