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

constexpr int kGamblingLosses = 1620;  // class C, left out of the overall limitation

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
    a_(169) = a_(984);
    a_(1204) = a_(984);
    JobAndMiscellaneous();
    InvestmentExpensesToForm4952();
    OtherMiscellaneous();
    Totals();
    OverallLimitation();
    if (Yes(609)) SecondLimitation();
  }

 private:
  std::string_view C(int field) const { return cb_.EntryText7(field).View(); }
  double Number(int field) const { return rt::Val(C(field)); }
  Currency Value(int field) const { return rt::ToCurrency(Number(field)); }
  bool Yes(int field) const { return cb_.ReturnFlags(field).View()[0] == 'Y'; }
  Currency Sum(std::initializer_list<int> slots) const {
    Currency total;
    for (int slot : slots) total += a_(slot);
    return total;
  }
  Currency DetailRows(bool wanted, int16_t first, int16_t last) const {
    return wanted ? SumFieldRange(m_, "C", first, last, 1) : Currency();
  }

  void Clear() {
    for (int slot = 150; slot <= 184; ++slot) {
      if (slot != 179 && slot != 180 && slot != 181) a_(slot) = Currency();
    }
    // 3811 to 3814 too: a Form 2106 code changed since the last run must not leave its old amount.
    for (int slot :
         {760, 761, 1310, 1120, 3599, 3600, 686, 690, 691, 694, 695, 698, 1096, 3811, 3812, 3813, 3814}) {
      a_(slot) = Currency();
    }
    ClearSlots(a_, 1202, 1207);
    ClearSlots(a_, 1211, 1213);
    ClearSlots(a_, 1089, 1093);
  }

  void Medical() {
    a_(150) = Value(1579) + DetailRows(Yes(585), 1652, 1661) + cb_.PersonAmounts(82) + cb_.PersonAmounts(83);
    a_(151) = NotNegative(a_(kAdjustedGrossIncome));
    a_(152) = Percent(a_(151), 0.075);
    a_(153) = ExcessOverZero(a_(150), a_(152));
  }

  void Taxes() {
    // The withholding grid: 24 rows of a state and a local column.
    Currency stateWithheld = SumFieldRange(m_, "C", 2590, 2705, 5);
    Currency localWithheld = SumFieldRange(m_, "C", 2591, 2706, 5);
    AddWithholdingFile(stateWithheld, localWithheld);
    AddWithholdingRecords();

    a_(154) = Value(1580) + Value(1449) + stateWithheld + localWithheld +
              Sum({3456, 3457, 206, 207, 208, 209, 3599, 3600});
    a_(1212) = Value(1580) + Sum({206, 208, 3599}) + stateWithheld;
    a_(1213) = Value(1449) + Sum({207, 209, 3600}) + localWithheld;
    a_(1202) = a_(1212) + a_(1213);
    a_(155) = Value(1581) + a_(3470) + a_(181);
    a_(184) = Value(1450);
    a_(156) = rt::ToCurrency(Number(1582) + Number(1583)) + a_(1789) + DetailRows(Yes(586), 1662, 1671);
    a_(157) = Sum({154, 155, 156, 184});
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
      const int32_t count = INPUT8::RoundedRecordCount(m_);  // a last record at least half there counts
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
      if (!StartsBlank(cb_.EntryText21(75 + k).View()) && Yes(975 + k)) {
        a_(3599) += Value(1314);
        a_(3600) += Value(1315);
      }
    });
  }

  void MortgageInterest() {
    a_(158) = Value(1584) + a_(229) + a_(179) - a_(916);  // less the mortgage interest credit
    a_(159) = Value(1585) + a_(230) + a_(180);
    a_(614) = a_(158) + a_(159);
    a_(160) = Value(1586);
  }

  void Points() {
    const double paid = Number(1596);
    if (!Yes(588) || !(paid > 0)) return;
    double term = rt::Val(cb_.EntryText5(201).View());
    if (term == 0) term = 360;
    double months = rt::Val(cb_.EntryText5(202).View());
    if (months == 0) months = 12;
    Currency amortised = rt::RoundedProduct(paid * months / term);
    // Never more than the points not yet deducted.
    if (amortised + Value(1597) > Value(1596)) amortised = Value(1596) - Value(1597);
    a_(183) = amortised;
    a_(160) += amortised;
  }

  void InvestmentInterest() {
    if (!StartsBlank(C(1587))) {
      a_(161) = Value(1587);
    } else {
      a_(161) = ValueOrDefault(C(1038), a_(1109));
      if (!(a_(1774) > Currency())) a_(161) += ValueOrDefault(C(1037), a_(1110));
      // An entered 0 on the Schedule A part forces the line to 0.
      if (!StartsBlank(C(1038)) && Number(1038) == 0) a_(161) = Currency();
    }
    a_(164) = Sum({158, 159, 160, 161});
  }

  void Gifts() {
    a_(162) = Value(1588) + DetailRows(Yes(590), 1608, 1614);
    a_(163) = Value(1589);
    const Currency g50a = Value(1592);
    const Currency g50b = Value(1590) + a_(1412);
    const Currency g30a = Value(1593);
    const Currency g30b = Value(1591) + a_(1413);
    const Currency limit30 = NotNegative(Percent(a_(kAdjustedGrossIncome), 0.3));
    const Currency limit50 = NotNegative(Percent(a_(kAdjustedGrossIncome), 0.5));

    // The carryover items are cut before this year's gifts, the 50 percent group before the 30 percent
    // items that stayed within their own limit.
    rt::DynArray<Currency> thirty;
    thirty.Dim(1, 4);
    thirty(1) = g30a;
    thirty(2) = g30b;
    thirty(3) = a_(1776);
    thirty(4) = a_(163);
    ICOMP51::ReduceToLimit(limit30, thirty, a_(760));
    rt::DynArray<Currency> fifty;
    fifty.Dim(1, 8);
    fifty(1) = g50a;
    fifty(2) = g50b;
    fifty(3) = a_(1770);
    fifty(4) = a_(162);
    for (int i = 1; i <= 4; ++i) fifty(4 + i) = thirty(i);
    ICOMP51::ReduceToLimit(limit50, fifty, a_(761));

    a_(165) = Sum({162, 163, 1770, 1776});
    a_(166) = g50b + g30b;
    a_(167) = g50a + g30a;
    Currency deductible;
    for (int i = 1; i <= 8; ++i) deductible += fifty(i);
    a_(168) = ValueOrDefault(C(1594), deductible);
    a_(1203) = a_(168);
  }

  // Form 2106 of one person: to other miscellaneous deductions ("H"), to the 2 percent floor (blank or "R"),
  // or not carried (answer "Y" or another code).
  void RouteForm2106(int answer, int code, int amount, int toFloorSlot, int toOtherSlot) {
    if (Yes(answer)) return;
    const char c = cb_.ReturnFlags(code).View()[0];
    if (c == 'H') {
      a_(toOtherSlot) = a_(amount);
      a_(177) += a_(amount);
    } else if (c == ' ' || c == '\0' || c == 'R') {
      a_(toFloorSlot) = a_(amount);
      a_(171) += a_(amount);
    }
  }

  void HomeBusinessUse() {
    rt::DynArray<std::string> w;
    w.Dim(1, 22);
    for (int i = 1; i <= 6; ++i) w(i) = cb_.ReturnFlags(596 + i).Str();
    const int fields[] = {1628, 1629, 1631, 1632, 1633, 1630, 1634, 1636, 1635, 3, 1637, 1638, 1639, 1640};
    for (int i = 0; i < 14; ++i) w(7 + i) = cb_.EntryText7(fields[i]).Str();
    w(21) = cb_.ReturnFlags(603).Str();
    w(22) = cb_.EntryText7(1641).Str();
    if (w(21).empty() || w(21)[0] != 'Y') a_(3402) = Currency();
    CALCBUSU::ComputeHomeBusinessUse(m_, w, 3505, 3402, 3445);
    a_(171) += a_(3526);
  }

  void JobAndMiscellaneous() {
    a_(171) = rt::ToCurrency(Number(1615) + Number(1616)) + DetailRows(Yes(591), 1623, 1627);
    a_(177) = Currency();
    RouteForm2106(191, 192, 480, 3811, 3813);
    RouteForm2106(212, 213, 490, 3812, 3814);
    if (Yes(592)) HomeBusinessUse();

    a_(172) = rt::ToCurrency(Number(1617) + Number(1618) + Number(1619)) + DetailRows(Yes(593), 1642, 1646);
    a_(1120) = Value(1451);
    a_(172) += Sum({1006, 1019, 1044});
    if (Yes(594)) {
      a_(172) += rt::Int(a_(3401));
    } else {
      a_(3401) = Currency();
    }
    a_(172) += Sum({1778, 1779});

    a_(173) = Sum({171, 172, 1120});
    a_(174) = NotNegative(a_(kAdjustedGrossIncome));
    a_(175) = Percent(a_(174), 0.02);
    a_(176) = ExcessOverZero(a_(173), a_(175));
    // The second set's floor stands on the income of the alternative-status computation.
    a_(690) = NotNegative(a_(kAltIncome));
    a_(691) = Percent(a_(690), 0.02);
    a_(1205) = ExcessOverZero(a_(173), a_(691));
  }

  // The investment expenses among the other expenses (C1617) that pass the floor are Form 4952's line 5 too.
  void InvestmentExpensesToForm4952() {
    if (StartsBlank(C(1617))) return;
    const Currency part = LesserNotBelowZero(Value(1617), a_(176));
    if (!(part > Currency())) return;
    a_(1123) += part;
    if (!StartsBlank(C(2087))) return;  // line 5 entered on Form 4952 stands
    ICOMP28::PostScheduleEPart(m_, ICOMP28::Posting::kTakeBack);
    ICOMP28::ComputeFromInvestmentExpenses(m_);
    ICOMP28::PostScheduleEPart(m_, ICOMP28::Posting::kPost);
    InvestmentInterest();
  }

  void OtherMiscellaneous() {
    a_(177) = Value(kGamblingLosses) + a_(177) + Value(1621) + Value(1622) + a_(1799) +
              DetailRows(Yes(595), 1647, 1651);
  }

  void Totals() {
    a_(178) = Sum({153, 157, 164, 168, 169, 176, 177});
    a_(182) = a_(178);
    a_(1206) = a_(177);
    a_(1207) = Sum({1202, 1203, 1204, 1205, 1206});
    a_(1211) = a_(1207);
  }

  // 3 percent of the income over the threshold, at most 80 percent of the deductions it may reduce (all
  // but medical, investment interest, casualty and gambling losses).
  void OverallLimitation() {
    const Currency threshold = ThresholdFor(cb_.FilingStatus == kFilingSeparately);
    cb_.ScheduleASwitch = 0;
    if (!(a_(kAdjustedGrossIncome) > threshold)) return;
    const Currency reducible = ExcessOverZero(a_(178), a_(153) + a_(161) + a_(169) + Value(kGamblingLosses));
    if (!(reducible > Currency())) return;
    const Currency cap = Percent(reducible, 0.8);
    const Currency over = ExcessOverZero(a_(kAdjustedGrossIncome), threshold);
    if (!(over > Currency())) return;
    const Currency reduction = LesserNotBelowZero(cap, Percent(over, 0.03));
    a_(1310) = reduction;
    a_(178) -= reduction;
    cb_.ScheduleASwitch = -1;
  }

  // The second set under the alternative status: its own threshold by the status code of A610.
  void SecondLimitation() {
    const double code = rt::Val(cb_.ReturnFlags(610).View());
    const Currency threshold = ThresholdFor(code == 3 || code == 4 || code == 5);
    if (!(a_(kAltIncome) > threshold)) return;
    a_(1089) = a_(1207);
    a_(1090) = a_(1204);
    a_(1091) = ExcessOverZero(a_(1089), a_(1090));
    if (!(a_(1091) > Currency())) return;
    a_(1092) = Percent(a_(1091), 0.8);
    a_(1093) = a_(kAltIncome);
    a_(1096) = threshold;
    a_(686) = ExcessOverZero(a_(1093), a_(1096));
    if (!(a_(686) > Currency())) return;
    a_(694) = Percent(a_(686), 0.03);
    a_(695) = LesserNotBelowZero(a_(1092), a_(694));
    a_(1310) = a_(695);
    a_(698) = a_(1089) - a_(695);
    a_(1207) = a_(698);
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
