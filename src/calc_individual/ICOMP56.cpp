#include "calc_individual/ICOMP56.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "calc_business/CALCMSC1.h"
#include "calc_individual/CALCBUSU.h"
#include "calc_individual/ICOMP28.h"
#include "calc_individual/ICOMP51.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "runtime/Paths.h"
#include "shared/EntryFields.h"
#include "shared/INPUT8.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP56 {

namespace {

using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;
using CALCMSC1::SumFieldRange;
using CALCMSC1::ValueOrDefault;
using rt::Currency;

constexpr int kAdjustedGrossIncome = 31;
// The income of the alternative-status computation, filled in stage 5; slot 1156 holds the same figure only
// once the exemptions of stage 7 have run, so a first run would see it empty.
constexpr int kAltIncome = 1155;
constexpr int kFilingSeparately = 3;
constexpr int64_t kThreshold = 114700;
constexpr int64_t kThresholdSeparate = 57350;

constexpr int16_t kWithholdingFile = 10;
constexpr int16_t kWithholdingRecordsFile = 20;
constexpr int kStateTaxBuffer = 15;  // field buffers of a data file 10 record
constexpr int kLocalTaxBuffer = 17;

// Schedule A lines.
constexpr int kMedical = 150;
constexpr int kMedicalIncome = 151;  // adjusted gross income, not below 0
constexpr int kMedicalFloor = 152;
constexpr int kMedicalDeduction = 153;
constexpr int kIncomeTaxes = 154;  // state and local
constexpr int kRealEstateTaxes = 155;
constexpr int kOtherTaxes = 156;
constexpr int kTotalTaxes = 157;
constexpr int kPersonalPropertyTaxes = 184;
constexpr int kMortgageOn1098 = 158;
constexpr int kMortgageNotOn1098 = 159;
constexpr int kMortgageInterest = 614;  // the two lines together
constexpr int kPoints = 160;            // not on Form 1098, with the points amortised
constexpr int kAmortisedPoints = 183;
constexpr int kInvestmentInterest = 161;
constexpr int kTotalInterest = 164;
constexpr int kGiftsByCash = 162;
constexpr int kGiftsOther = 163;
constexpr int kGiftsBeforeLimits = 165;
constexpr int kGiftCarryoversB = 166;  // g50b + g30b
constexpr int kGiftCarryoversA = 167;  // g50a + g30a
constexpr int kOver30Limit = 760;      // carried forward
constexpr int kOver50Limit = 761;
constexpr int kDeductibleGifts = 168;
constexpr int kCasualty = 169;
constexpr int kEmployeeExpenses = 171;
constexpr int kOtherExpenses = 172;  // tax preparation fees and other expenses
constexpr int kFurtherExpense = 1120;
constexpr int kSubjectToFloor = 173;
constexpr int kFloorIncome = 174;  // adjusted gross income, not below 0
constexpr int kFloor = 175;
constexpr int kJobAndMiscellaneous = 176;
constexpr int kOtherMiscellaneous = 177;
constexpr int kItemizedDeductions = 178;  // after the overall limitation
constexpr int kBeforeLimitation = 182;
constexpr int kLimitationReduction = 1310;

// The second set of totals, for the alternative-status computation and the minimum tax.
constexpr int kSecondTaxes = 1202;
constexpr int kSecondStateTaxes = 1212;
constexpr int kSecondLocalTaxes = 1213;
constexpr int kSecondGifts = 1203;
constexpr int kSecondCasualty = 1204;
constexpr int kSecondFloorIncome = 690;
constexpr int kSecondFloor = 691;
constexpr int kSecondJobAndMiscellaneous = 1205;
constexpr int kSecondOtherMiscellaneous = 1206;
constexpr int kSecondTotal = 1207;  // after the second limitation
constexpr int kSecondBeforeLimitation = 1211;
// The worksheet of the second limitation.
constexpr int kSecondLimitTotal = 1089;
constexpr int kSecondLimitCasualty = 1090;
constexpr int kSecondReducible = 1091;
constexpr int kSecondCap = 1092;
constexpr int kSecondLimitIncome = 1093;
constexpr int kSecondThreshold = 1096;
constexpr int kSecondOverThreshold = 686;
constexpr int kSecondThreePercent = 694;
constexpr int kSecondReduction = 695;
constexpr int kSecondLimited = 698;

// Slots of other parts of the return.
constexpr int kInterestOn1098 = 179;         // and 229
constexpr int kInterestNotOn1098 = 180;      // and 230
constexpr int kRealEstateTaxesIn = 181;      // and 3470
constexpr int kStateWithheldRecords = 3599;  // from data file 20
constexpr int kLocalWithheldRecords = 3600;
constexpr int kMortgageCredit = 916;
constexpr int kCasualtyAfterFloors = 984;
constexpr int kGiftCarryover50 = 1412;
constexpr int kGiftCarryover30 = 1413;
constexpr int kFurtherGifts50 = 1770;
constexpr int kFurtherGifts30 = 1776;
constexpr int kScheduleEInvestmentInterest = 1774;
constexpr int kForm4952ScheduleA = 1109;
constexpr int kForm4952Other = 1110;
constexpr int kForm4952Expenses = 1123;
constexpr int kHomeOfficeAllowed = 3526;
constexpr int kHomeOfficeKept = 3402;  // kept only when the home-office answer is "Y"
constexpr int kHomeOfficeAdded = 3401;
constexpr int kToFloorTaxpayer = 3811;  // Form 2106 amounts; the spouse's in the next slot
constexpr int kToOtherTaxpayer = 3813;

// Answers ("Y") and entered amounts.
constexpr int kMedicalDetail = 585;
constexpr int kOtherTaxesDetail = 586;
constexpr int kAmortisePoints = 588;
constexpr int kGiftsDetail = 590;
constexpr int kEmployeeDetail = 591;
constexpr int kHomeWorksheet = 592;
constexpr int kOtherExpensesDetail = 593;
constexpr int kAddHomeOffice = 594;
constexpr int kOtherMiscellaneousDetail = 595;
constexpr int kHomeOfficeAnswer = 603;
constexpr int kAlternativeAnswer = 609;
constexpr int kAlternativeStatusCode = 610;
constexpr int kPointsPaid = 1596;  // class C
constexpr int kPointsDeductedBefore = 1597;
constexpr int kLoanTerm = 201;  // class B, months
constexpr int kMonthsThisYear = 202;
constexpr int kEnteredInvestmentInterest = 1587;
constexpr int kForm4952ScheduleAEntered = 1038;
constexpr int kForm4952OtherEntered = 1037;
constexpr int kForm4952ExpensesEntered = 2087;
constexpr int kEnteredDeductibleGifts = 1594;
constexpr int kInvestmentExpenses = 1617;  // among the other expenses
constexpr int kGamblingLosses = 1620;      // class C, left out of the overall limitation

// Not below 0.
Currency NotNegative(Currency c) {
  return c < Currency() ? Currency() : c;
}

// A percentage of an amount, worked in double precision and rounded.
Currency Percent(Currency base, double rate) {
  return rt::RoundedProduct(base, rate);
}

using Text::StartsBlank;

// A file name of the data-file table without its padding.
std::string NameOf(const std::string& field) {
  return std::string(rt::TrimDosName(field));
}

Currency ThresholdFor(bool separate) {
  return rt::Currency::FromInt(separate ? kThresholdSeparate : kThreshold);
}

class ScheduleA {
 public:
  explicit ScheduleA(Machine& m) : m_(m), cb_(m.cb), a_(m.cb.AmountsArray) {}

  void Compute() {
    Clear();
    Medical();
    Taxes();
    MortgageInterest();
    Points();
    InvestmentInterest();
    Gifts();
    a_(kCasualty) = a_(kCasualtyAfterFloors);
    a_(kSecondCasualty) = a_(kCasualtyAfterFloors);
    JobAndMiscellaneous();
    InvestmentExpensesToForm4952();
    OtherMiscellaneous();
    Totals();
    OverallLimitation();
    if (FlagIs(m_, kAlternativeAnswer, 'Y')) SecondLimitation();
  }

 private:
  std::string_view Text(int field) const { return cb_.EntryText7(field).View(); }
  double Number(int field) const { return rt::Val(Text(field)); }
  Currency Sum(std::initializer_list<int> slots) const {
    Currency total;
    for (int slot : slots) total += a_(slot);
    return total;
  }
  Currency DetailRows(bool wanted, int16_t first, int16_t last) const {
    return wanted ? SumFieldRange(m_, "C", first, last, 1) : Currency();
  }

  void Clear() {
    // 179 to 181 are inputs among the lines.
    for (int slot = kMedical; slot <= kPersonalPropertyTaxes; ++slot) {
      if (slot != kInterestOn1098 && slot != kInterestNotOn1098 && slot != kRealEstateTaxesIn)
        a_(slot) = Currency();
    }
    // The Form 2106 slots too: a Form 2106 code changed since the last run must not leave its old amount.
    for (int slot : {kOver30Limit, kOver50Limit, kLimitationReduction, kFurtherExpense, kStateWithheldRecords,
                     kLocalWithheldRecords, kSecondOverThreshold, kSecondFloorIncome, kSecondFloor,
                     kSecondThreePercent, kSecondReduction, kSecondLimited, kSecondThreshold,
                     kToFloorTaxpayer, kToFloorTaxpayer + 1, kToOtherTaxpayer, kToOtherTaxpayer + 1}) {
      a_(slot) = Currency();
    }
    ClearSlots(a_, kSecondTaxes, kSecondTotal);
    ClearSlots(a_, kSecondBeforeLimitation, kSecondLocalTaxes);
    ClearSlots(a_, kSecondLimitTotal, kSecondLimitIncome);
  }

  void Medical() {
    a_(kMedical) = FieldAmount(m_, 'C', 1579) + DetailRows(FlagIs(m_, kMedicalDetail, 'Y'), 1652, 1661) +
                   cb_.PersonAmounts(82) + cb_.PersonAmounts(83);
    a_(kMedicalIncome) = NotNegative(a_(kAdjustedGrossIncome));
    a_(kMedicalFloor) = Percent(a_(kMedicalIncome), 0.075);
    a_(kMedicalDeduction) = ExcessOverZero(a_(kMedical), a_(kMedicalFloor));
  }

  void Taxes() {
    // The withholding grid: 24 rows of a state and a local column.
    Currency stateWithheld = SumFieldRange(m_, "C", 2590, 2705, 5);
    Currency localWithheld = SumFieldRange(m_, "C", 2591, 2706, 5);
    AddWithholdingFile(stateWithheld, localWithheld);
    AddWithholdingRecords();

    constexpr int kStateTaxes = 1580;  // class C
    constexpr int kLocalTaxes = 1449;
    a_(kIncomeTaxes) = FieldAmount(m_, 'C', kStateTaxes) + FieldAmount(m_, 'C', kLocalTaxes) + stateWithheld +
                       localWithheld +
                       Sum({3456, 3457, 206, 207, 208, 209, kStateWithheldRecords, kLocalWithheldRecords});
    a_(kSecondStateTaxes) =
        FieldAmount(m_, 'C', kStateTaxes) + Sum({206, 208, kStateWithheldRecords}) + stateWithheld;
    a_(kSecondLocalTaxes) =
        FieldAmount(m_, 'C', kLocalTaxes) + Sum({207, 209, kLocalWithheldRecords}) + localWithheld;
    a_(kSecondTaxes) = a_(kSecondStateTaxes) + a_(kSecondLocalTaxes);
    a_(kRealEstateTaxes) = FieldAmount(m_, 'C', 1581) + a_(3470) + a_(kRealEstateTaxesIn);
    a_(kPersonalPropertyTaxes) = FieldAmount(m_, 'C', 1450);
    a_(kOtherTaxes) = rt::ToCurrency(Number(1582) + Number(1583)) + a_(1789) +
                      DetailRows(FlagIs(m_, kOtherTaxesDetail, 'Y'), 1662, 1671);
    a_(kTotalTaxes) = Sum({kIncomeTaxes, kRealEstateTaxes, kOtherTaxes, kPersonalPropertyTaxes});
  }

  bool DataFileExists(int16_t file) {
    const std::string name = NameOf(cb_.DataFileTable(file).Data());
    return !name.empty() && m_.rt.Files().Exists(name);
  }

  double BufferValue(int16_t file, int32_t record, int32_t buffer) const {
    if (!cb_.FieldBuffers.Contains(buffer)) {
      rt::Raise(rt::kErrSubscriptOutOfRange, NameOf(cb_.DataFileTable(file).Data()) + " record " +
                                                 std::to_string(record) + ": its layout " +
                                                 NameOf(cb_.DataFileTable(file).Layout()) + " has no field " +
                                                 std::to_string(buffer));
    }
    return rt::Val(cb_.FieldBuffers(buffer));
  }
  // Each record of a data file that exists, read into the buffer; a missing file is skipped without a word.
  // The current data file is restored afterwards.
  template <typename PerRecord>
  void ForEachRecord(int16_t file, bool releaseBuffers, PerRecord perRecord) {
    const int16_t saved = cb_.CurrentDataFile;
    cb_.CurrentDataFile = file;
    if (DataFileExists(file)) {
      INPUT8::ReadLayout(m_);
      INPUT8::OpenDataFile(m_);
      const int32_t count = INPUT8::RecordCount(m_);
      for (int32_t r = 1; r <= count; ++r) {
        INPUT8::ReadRecord(m_, r);
        perRecord(r);
      }
      INPUT8::CloseDataFile(m_, file);
      if (releaseBuffers) cb_.FieldBuffers.Erase();
    }
    cb_.CurrentDataFile = saved;
  }

  // Data file 10: further state and local withholding, read straight from the field buffers.
  void AddWithholdingFile(Currency& state, Currency& local) {
    ForEachRecord(kWithholdingFile, true, [&](int32_t r) {
      state += rt::ToCurrency(BufferValue(kWithholdingFile, r, kStateTaxBuffer));
      local += rt::ToCurrency(BufferValue(kWithholdingFile, r, kLocalTaxBuffer));
    });
  }

  // Data file 20: record k counts when the main return marks it (E 75 + k entered, A 975 + k "Y").
  void AddWithholdingRecords() {
    ForEachRecord(kWithholdingRecordsFile, false, [&](int32_t k) {
      INPUT8::UnpackRecord(m_);
      if (!StartsBlank(cb_.EntryText21(75 + k).View()) && FlagIs(m_, 975 + k, 'Y')) {
        a_(kStateWithheldRecords) += FieldAmount(m_, 'C', 1314);
        a_(kLocalWithheldRecords) += FieldAmount(m_, 'C', 1315);
      }
    });
  }

  void MortgageInterest() {
    a_(kMortgageOn1098) = FieldAmount(m_, 'C', 1584) + a_(229) + a_(kInterestOn1098) - a_(kMortgageCredit);
    a_(kMortgageNotOn1098) = FieldAmount(m_, 'C', 1585) + a_(230) + a_(kInterestNotOn1098);
    a_(kMortgageInterest) = a_(kMortgageOn1098) + a_(kMortgageNotOn1098);
    a_(kPoints) = FieldAmount(m_, 'C', 1586);
  }

  void Points() {
    const double paid = Number(kPointsPaid);
    if (!FlagIs(m_, kAmortisePoints, 'Y') || !(paid > 0)) return;
    double term = rt::Val(cb_.EntryText5(kLoanTerm).View());
    if (term == 0) term = 360;
    double months = rt::Val(cb_.EntryText5(kMonthsThisYear).View());
    if (months == 0) months = 12;
    Currency amortised = rt::RoundedProduct(paid * months / term);
    // Never more than the points not yet deducted.
    if (amortised + FieldAmount(m_, 'C', kPointsDeductedBefore) > FieldAmount(m_, 'C', kPointsPaid))
      amortised = FieldAmount(m_, 'C', kPointsPaid) - FieldAmount(m_, 'C', kPointsDeductedBefore);
    a_(kAmortisedPoints) = amortised;
    a_(kPoints) += amortised;
  }

  void InvestmentInterest() {
    if (!StartsBlank(Text(kEnteredInvestmentInterest))) {
      a_(kInvestmentInterest) = FieldAmount(m_, 'C', kEnteredInvestmentInterest);
    } else {
      a_(kInvestmentInterest) = ValueOrDefault(Text(kForm4952ScheduleAEntered), a_(kForm4952ScheduleA));
      if (!(a_(kScheduleEInvestmentInterest) > Currency()))
        a_(kInvestmentInterest) += ValueOrDefault(Text(kForm4952OtherEntered), a_(kForm4952Other));
      // An entered 0 on the Schedule A part forces the line to 0.
      if (!StartsBlank(Text(kForm4952ScheduleAEntered)) && Number(kForm4952ScheduleAEntered) == 0)
        a_(kInvestmentInterest) = Currency();
    }
    a_(kTotalInterest) = Sum({kMortgageOn1098, kMortgageNotOn1098, kPoints, kInvestmentInterest});
  }

  void Gifts() {
    a_(kGiftsByCash) = FieldAmount(m_, 'C', 1588) + DetailRows(FlagIs(m_, kGiftsDetail, 'Y'), 1608, 1614);
    a_(kGiftsOther) = FieldAmount(m_, 'C', 1589);
    const Currency g50a = FieldAmount(m_, 'C', 1592);
    const Currency g50b = FieldAmount(m_, 'C', 1590) + a_(kGiftCarryover50);
    const Currency g30a = FieldAmount(m_, 'C', 1593);
    const Currency g30b = FieldAmount(m_, 'C', 1591) + a_(kGiftCarryover30);
    const Currency limit30 = NotNegative(Percent(a_(kAdjustedGrossIncome), 0.3));
    const Currency limit50 = NotNegative(Percent(a_(kAdjustedGrossIncome), 0.5));

    // The carryover items are cut before this year's gifts, the 50 percent group before the 30 percent
    // items that stayed within their own limit.
    rt::DynArray<Currency> thirty;
    thirty.Dim(1, 4);
    thirty(1) = g30a;
    thirty(2) = g30b;
    thirty(3) = a_(kFurtherGifts30);
    thirty(4) = a_(kGiftsOther);
    ICOMP51::ReduceToLimit(limit30, thirty, a_(kOver30Limit));
    rt::DynArray<Currency> fifty;
    fifty.Dim(1, 8);
    fifty(1) = g50a;
    fifty(2) = g50b;
    fifty(3) = a_(kFurtherGifts50);
    fifty(4) = a_(kGiftsByCash);
    for (int i = 1; i <= 4; ++i) fifty(4 + i) = thirty(i);
    ICOMP51::ReduceToLimit(limit50, fifty, a_(kOver50Limit));

    a_(kGiftsBeforeLimits) = Sum({kGiftsByCash, kGiftsOther, kFurtherGifts50, kFurtherGifts30});
    a_(kGiftCarryoversB) = g50b + g30b;
    a_(kGiftCarryoversA) = g50a + g30a;
    Currency deductible;
    for (int i = 1; i <= 8; ++i) deductible += fifty(i);
    a_(kDeductibleGifts) = ValueOrDefault(Text(kEnteredDeductibleGifts), deductible);
    a_(kSecondGifts) = a_(kDeductibleGifts);
  }

  // Form 2106 of one person: to other miscellaneous deductions ("H"), to the 2 percent floor (blank or "R"),
  // or not carried (answer "Y" or another code).
  void RouteForm2106(int answer, int code, int amount, int toFloorSlot, int toOtherSlot) {
    if (FlagIs(m_, answer, 'Y')) return;
    const char c = FlagOf(m_, code);
    if (c == 'H') {
      a_(toOtherSlot) = a_(amount);
      a_(kOtherMiscellaneous) += a_(amount);
    } else if (c == ' ' || c == '\0' || c == 'R') {
      a_(toFloorSlot) = a_(amount);
      a_(kEmployeeExpenses) += a_(amount);
    }
  }

  void HomeBusinessUse() {
    rt::DynArray<std::string> w;
    w.Dim(1, 22);
    for (int i = 1; i <= 6; ++i) w(i) = cb_.ReturnFlags(596 + i).Str();
    const int fields[] = {1628, 1629, 1631, 1632, 1633, 1630, 1634, 1636, 1635, 3, 1637, 1638, 1639, 1640};
    for (int i = 0; i < 14; ++i) w(7 + i) = cb_.EntryText7(fields[i]).Str();
    w(21) = cb_.ReturnFlags(kHomeOfficeAnswer).Str();
    w(22) = cb_.EntryText7(1641).Str();
    if (w(21).empty() || w(21)[0] != 'Y') a_(kHomeOfficeKept) = Currency();
    CALCBUSU::ComputeHomeBusinessUse(m_, w, 3505, kHomeOfficeKept, 3445);
    a_(kEmployeeExpenses) += a_(kHomeOfficeAllowed);
  }

  void JobAndMiscellaneous() {
    a_(kEmployeeExpenses) = rt::ToCurrency(Number(1615) + Number(1616)) +
                            DetailRows(FlagIs(m_, kEmployeeDetail, 'Y'), 1623, 1627);
    a_(kOtherMiscellaneous) = Currency();
    RouteForm2106(191, 192, 480, kToFloorTaxpayer, kToOtherTaxpayer);
    RouteForm2106(212, 213, 490, kToFloorTaxpayer + 1, kToOtherTaxpayer + 1);
    if (FlagIs(m_, kHomeWorksheet, 'Y')) HomeBusinessUse();

    a_(kOtherExpenses) = rt::ToCurrency(Number(kInvestmentExpenses) + Number(1618) + Number(1619)) +
                         DetailRows(FlagIs(m_, kOtherExpensesDetail, 'Y'), 1642, 1646);
    a_(kFurtherExpense) = FieldAmount(m_, 'C', 1451);
    a_(kOtherExpenses) += Sum({1006, 1019, 1044});
    if (FlagIs(m_, kAddHomeOffice, 'Y')) {
      a_(kOtherExpenses) += rt::Int(a_(kHomeOfficeAdded));
    } else {
      a_(kHomeOfficeAdded) = Currency();
    }
    a_(kOtherExpenses) += Sum({1778, 1779});

    a_(kSubjectToFloor) = Sum({kEmployeeExpenses, kOtherExpenses, kFurtherExpense});
    a_(kFloorIncome) = NotNegative(a_(kAdjustedGrossIncome));
    a_(kFloor) = Percent(a_(kFloorIncome), 0.02);
    a_(kJobAndMiscellaneous) = ExcessOverZero(a_(kSubjectToFloor), a_(kFloor));
    // The second set's floor stands on the income of the alternative-status computation.
    a_(kSecondFloorIncome) = NotNegative(a_(kAltIncome));
    a_(kSecondFloor) = Percent(a_(kSecondFloorIncome), 0.02);
    a_(kSecondJobAndMiscellaneous) = ExcessOverZero(a_(kSubjectToFloor), a_(kSecondFloor));
  }

  // The investment expenses among the other expenses that pass the floor are Form 4952's line 5 too.
  void InvestmentExpensesToForm4952() {
    if (StartsBlank(Text(kInvestmentExpenses))) return;
    const Currency part =
        LesserNotBelowZero(FieldAmount(m_, 'C', kInvestmentExpenses), a_(kJobAndMiscellaneous));
    if (!(part > Currency())) return;
    a_(kForm4952Expenses) += part;
    if (!StartsBlank(Text(kForm4952ExpensesEntered))) return;  // line 5 entered on Form 4952 stands
    ICOMP28::PostScheduleEPart(m_, ICOMP28::Posting::kTakeBack);
    ICOMP28::ComputeFromInvestmentExpenses(m_);
    ICOMP28::PostScheduleEPart(m_, ICOMP28::Posting::kPost);
    InvestmentInterest();
  }

  void OtherMiscellaneous() {
    a_(kOtherMiscellaneous) = FieldAmount(m_, 'C', kGamblingLosses) + a_(kOtherMiscellaneous) +
                              FieldAmount(m_, 'C', 1621) + FieldAmount(m_, 'C', 1622) + a_(1799) +
                              DetailRows(FlagIs(m_, kOtherMiscellaneousDetail, 'Y'), 1647, 1651);
  }

  void Totals() {
    a_(kItemizedDeductions) = Sum({kMedicalDeduction, kTotalTaxes, kTotalInterest, kDeductibleGifts,
                                   kCasualty, kJobAndMiscellaneous, kOtherMiscellaneous});
    a_(kBeforeLimitation) = a_(kItemizedDeductions);
    a_(kSecondOtherMiscellaneous) = a_(kOtherMiscellaneous);
    a_(kSecondTotal) = Sum(
        {kSecondTaxes, kSecondGifts, kSecondCasualty, kSecondJobAndMiscellaneous, kSecondOtherMiscellaneous});
    a_(kSecondBeforeLimitation) = a_(kSecondTotal);
  }

  // 3 percent of the income over the threshold, at most 80 percent of the deductions it may reduce (all
  // but medical, investment interest, casualty and gambling losses).
  void OverallLimitation() {
    const Currency threshold = ThresholdFor(cb_.FilingStatus == kFilingSeparately);
    cb_.ScheduleASwitch = 0;
    if (!(a_(kAdjustedGrossIncome) > threshold)) return;
    const Currency reducible =
        ExcessOverZero(a_(kItemizedDeductions), a_(kMedicalDeduction) + a_(kInvestmentInterest) +
                                                    a_(kCasualty) + FieldAmount(m_, 'C', kGamblingLosses));
    if (!(reducible > Currency())) return;
    const Currency cap = Percent(reducible, 0.8);
    const Currency over = ExcessOverZero(a_(kAdjustedGrossIncome), threshold);
    if (!(over > Currency())) return;
    const Currency reduction = LesserNotBelowZero(cap, Percent(over, 0.03));
    a_(kLimitationReduction) = reduction;
    a_(kItemizedDeductions) -= reduction;
    cb_.ScheduleASwitch = -1;
  }

  // The second set under the alternative status: its own threshold by the status code of A610.
  void SecondLimitation() {
    const double code = rt::Val(cb_.ReturnFlags(kAlternativeStatusCode).View());
    const Currency threshold = ThresholdFor(code == 3 || code == 4 || code == 5);
    if (!(a_(kAltIncome) > threshold)) return;
    a_(kSecondLimitTotal) = a_(kSecondTotal);
    a_(kSecondLimitCasualty) = a_(kSecondCasualty);
    a_(kSecondReducible) = ExcessOverZero(a_(kSecondLimitTotal), a_(kSecondLimitCasualty));
    if (!(a_(kSecondReducible) > Currency())) return;
    a_(kSecondCap) = Percent(a_(kSecondReducible), 0.8);
    a_(kSecondLimitIncome) = a_(kAltIncome);
    a_(kSecondThreshold) = threshold;
    a_(kSecondOverThreshold) = ExcessOverZero(a_(kSecondLimitIncome), a_(kSecondThreshold));
    if (!(a_(kSecondOverThreshold) > Currency())) return;
    a_(kSecondThreePercent) = Percent(a_(kSecondOverThreshold), 0.03);
    a_(kSecondReduction) = LesserNotBelowZero(a_(kSecondCap), a_(kSecondThreePercent));
    a_(kLimitationReduction) = a_(kSecondReduction);
    a_(kSecondLimited) = a_(kSecondLimitTotal) - a_(kSecondReduction);
    a_(kSecondTotal) = a_(kSecondLimited);
  }

  Machine& m_;
  SharedCommon& cb_;
  rt::DynArray<Currency>& a_;
};

}  // namespace

void ComputeScheduleA(Machine& m) {
  ScheduleA(m).Compute();
}

}  // namespace taxsuite::ICOMP56
