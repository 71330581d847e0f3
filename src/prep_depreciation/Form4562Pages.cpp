/*
 * Fills the two pages of Form 4562 for one activity: it finds the activity's record in the list
 * file, copies the record's fields into FormLines and works out totals from those lines.
 * FindRecord has to come first, because it loads the ActivityTitles that the fill methods read.
 * Page1 and Page2 each make that search and erase the titles afterwards, so neither depends on the
 * other's load. Within a page the order of steps matters as well, since later sums read back the
 * text that earlier steps wrote into FormLines.
 */
#include "prep_depreciation/Form4562Pages.h"

#include <span>
#include <string>

#include "calc_business/CALCMSC1.h"
#include "calc_business/DEPRC40F.h"
#include "prep_depreciation/PROCAUTO.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/INDASH.h"
#include "shared/PRTMISC0.h"
#include "shared/PRTMISC3.h"
#include "shared/PageText.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::Form4562Pages {

namespace {

using ActivityList::ReturnKind;
using rt::Currency;

// Tested before the entry is used, so it is never taken as a FormLines index.
constexpr int kEndMark = 999;
// FormLines added into line 78, up to the end mark.
constexpr int kLine78Lines[] = {25, 30, 35, 40, 45, 50, 53, 56, 59, 63, 67, 70, 73, 74, 75, 76, 77, kEndMark};

// Page 1, Part I (the section 179 election), as FormLines elements.
constexpr int kTitleLine = 2;
constexpr int kTotalCostLine = 4;
constexpr int kThresholdExcessLine = 5;
constexpr int kDollarLimitLine = 6;
constexpr int kFirstElectedLine = 7, kLastElectedLine = 12;  // fields 3 to 8
constexpr int kListedElectedLine = 13;
constexpr int kTotalElectedLine = 14;
constexpr int kTentativeDeductionLine = 15;
constexpr int kPriorCarryoverLine = 16;
constexpr int kIncomeLimitLine = 17;
constexpr int kNextCarryoverLine = 18;
constexpr int kDeductionLine = 19;
constexpr int kElectionBoxLine = 20;
// The elected cost of the two property rows, and the fields of the listed property elected.
constexpr int kFirstRowElectedLine = 9, kSecondRowElectedLine = 12;
constexpr int kListedElectedFields[] = {78, 87, 96};
constexpr int kPriorCarryoverField = 9, kIncomeLimitField = 10, kDeductionField = 11;
constexpr int kElectionBoxField = 192;
// Page 2: the listed property's depreciation and section 179 columns and their totals, and the amortization
// total.
constexpr int kListedDepreciationLines[] = {14, 23, 32, 41, 49, 57};
constexpr int kListedSection179Lines[] = {15, 24, 33};
constexpr int kListedDepreciationTotalLine = 58, kListedSection179TotalLine = 59;
constexpr int kAmortizationLines[] = {135, 141, 142};
constexpr int kAmortizationTotalLine = 143;
const Currency kThreshold = Currency::FromInt(200000);
const Currency kDollarLimit = Currency::FromInt(17500);

struct Slots {
  int totalCost, incomeLimit, deduction;
};

// The AmountsArray indexes that page 1 reads. The corporation case breaks out to the final return,
// so every path yields a full set.
Slots SlotsOf(ReturnKind kind) {
  switch (kind) {
    case ReturnKind::kPartnership:
      return {.totalCost = 343, .incomeLimit = 361, .deduction = 353};
    case ReturnKind::kSCorporation:
      return {.totalCost = 661, .incomeLimit = 679, .deduction = 671};
    case ReturnKind::kCorporation:
      break;
  }
  return {.totalCost = 811, .incomeLimit = 805, .deduction = 807};
}

// Keeps no page data of its own: everything it reads or writes sits in the machine's common block,
// which every object made for the same machine shares.
class Form4562 {
 public:
  Form4562(Machine& m, ReturnKind kind) : m_(m), kind_(kind) {}

  // Copy n is the n-th record that qualifies, the way print control numbers the copies: ActivityTitles
  // filled from it. False, with nothing filled, when the file has no n-th such record.
  bool FindRecord(DEPRC40F::ListDataFile& list) {
    const int64_t count = list.RecordCount();
    int qualifying = 0;
    for (int64_t r = 1; r <= count; ++r) {
      list.Read(r);
      if (!ActivityList::RecordQualifies(m_, kind_, list.Field(0))) continue;
      // Records that do not qualify are not counted. If records 1, 3 and 4 qualify and
      // FormInstance is 2, the count reaches 2 at record 3. An instance below 1 never matches.
      if (++qualifying == m_.cb.FormInstance) {
        ActivityList::FillTitles(m_, list);
        return true;
      }
    }
    return false;
  }

  // The same letter differs by return type: 'B' is the farm on a partnership but a rental property
  // on an S corporation. Letters without a case of their own get the return type's general title.
  std::string ActivityTitle() {
    const std::string field0 = ActivityList::Title(m_, 0);
    const char letter = ActivityList::KindOf(field0);
    switch (kind_) {
      case ReturnKind::kPartnership:
        if (letter == 'B') return "Sch. F Profit/Loss Farming ";
        if (letter == 'C') return PropertyTitle(field0);
        return "Form 1065 Line 16a ";
      case ReturnKind::kSCorporation:
        return letter == 'B' ? PropertyTitle(field0) : "Form 1120S ";
      case ReturnKind::kCorporation:
        break;
    }
    return Text::Trim(m_.cb.EntryText21(1).View());
  }

  void FillPage1(int64_t records) {
    const Slots slots = SlotsOf(kind_);
    Line(kTitleLine) = ActivityTitle();
    if (kind_ != ReturnKind::kCorporation || records == 1) {
      Line(kTotalCostLine) = Amount(m_.cb.AmountsArray(slots.totalCost));
      // A total cost of 210,000 exceeds the threshold by 10,000, which cuts the 17,500 limit to
      // 7,500; at 217,500 nothing of the limit is left.
      Line(kThresholdExcessLine) = Amount(CALCMSC1::ExcessOverZero(LineValue(kTotalCostLine), kThreshold));
      Line(kDollarLimitLine) =
          Amount(CALCMSC1::ExcessOverZero(kDollarLimit, LineValue(kThresholdExcessLine)));
    }
    for (int k = kFirstElectedLine; k <= kLastElectedLine; ++k) Line(k) = Field(k - 4);
    Currency listed;
    for (int f : kListedElectedFields) listed += FieldValue(f);
    Line(kListedElectedLine) = Amount(listed);
    Line(kTotalElectedLine) = Amount(LineValue(kFirstRowElectedLine) + LineValue(kSecondRowElectedLine) +
                                     LineValue(kListedElectedLine));
    Line(kTentativeDeductionLine) =
        Amount(CALCMSC1::LesserNotBelowZero(LineValue(kDollarLimitLine), LineValue(kTotalElectedLine)));
    Line(kPriorCarryoverLine) = Field(kPriorCarryoverField);
    // An income limit in the record takes precedence; the slot of the return type is used only
    // when the field begins with a space.
    Line(kIncomeLimitLine) = FirstBlank(kIncomeLimitField) ? Amount(m_.cb.AmountsArray(slots.incomeLimit))
                                                           : ActivityList::Title(m_, kIncomeLimitField);
    // The record's own deduction comes first. The slot holds one amount for the return type, so it
    // is printed only if the file has a single record; with several, the line is cleared.
    if (!FirstBlank(kDeductionField)) {
      Line(kDeductionLine) = Field(kDeductionField);
    } else if (records == 1) {
      Line(kDeductionLine) = Amount(m_.cb.AmountsArray(slots.deduction));
    } else {
      Line(kDeductionLine) = "";
    }
    Line(kNextCarryoverLine) = Amount(CALCMSC1::ExcessOverZero(
        LineValue(kTentativeDeductionLine) + LineValue(kPriorCarryoverLine), LineValue(kDeductionLine)));
    if (BeginsWith(kElectionBoxField, 'Y')) Line(kElectionBoxLine) = "X";

    for (int k = 21; k <= 58; ++k) Line(k) = Field(k - 9);
    DateUnless(42, "See", 51);
    DateUnless(48, "See", 57);
    DateUnless(45, "Attach", 54);
    Line(60) = Field(51);
    DateUnless(51, "Attach", 60);
    Line(59) = Field(50);
    Line(61) = Field(52);
    Line(62) = Field(193);
    Line(63) = Field(53);
    for (int k = 64; k <= 73; ++k) Line(k) = Field(k - 10);
    for (int k = 74; k <= 76; ++k) Line(k) = Field(k - 10);
    Currency vehicles;
    for (int f : {77, 86, 95, 104, 112, 120}) vehicles += FieldValue(f);
    Line(77) = Amount(vehicles);
    Currency total;
    for (int k : kLine78Lines) {
      if (k == kEndMark) break;
      total += LineValue(k);
    }
    Line(78) = Amount(total);
    Line(79) = Field(67);
  }

  void FillPage2() {
    if (BeginsWith(68, 'Y')) Line(3) = "X";
    if (BeginsWith(68, 'N')) Line(4) = "X";
    if (Line(3) == "X") PRTMISC0::CheckYesSlot(m_, Field(69), 5, 6);
    for (int k = 7; k <= 57; ++k) Line(k) = Field(k + 63);
    Line(kListedDepreciationTotalLine) = Amount(SumOfLines(kListedDepreciationLines));
    Line(kListedSection179TotalLine) = Amount(SumOfLines(kListedSection179Lines));
    for (int j = 0; j <= 5; ++j) {
      const int u = 134 + 7 * j, v = 84 + 2 * j;
      Line(60 + j) = Field(u);
      Line(66 + j) = Field(u + 1);
      Line(72 + j) = Field(u + 2);
      Line(78 + j) = Field(u + 3);
      const std::string miles = Line(60 + j) + Line(66 + j) + Line(72 + j) + Line(78 + j);
      // A vehicle without any miles text is skipped, so an unused column gets no answer marks.
      if (!Text::Trim(miles).empty()) {
        PRTMISC0::CheckYesSlot(m_, Field(u + 4), static_cast<int16_t>(v), static_cast<int16_t>(v + 1));
        PRTMISC0::CheckYesSlot(m_, Field(u + 5), static_cast<int16_t>(v + 12), static_cast<int16_t>(v + 13));
        PRTMISC0::CheckYesSlot(m_, Field(u + 6), static_cast<int16_t>(v + 24), static_cast<int16_t>(v + 25));
      }
    }
    for (int k = 0; k <= 4; ++k) {
      const std::string answer = Field(176 + k);
      if (PRTMISC3::IsYes(answer) != 0) {
        Line(120 + 2 * k) = "X";
      } else if (BeginsWith(176 + k, 'N')) {
        Line(121 + 2 * k) = "X";
      }
    }
    // Fields 121 to 133, which lie between the last listed property field, 120, and the first
    // vehicle field, 134.
    for (int k = 130; k <= 142; ++k) Line(k) = Field(k - 9);
    Line(kAmortizationTotalLine) = Amount(SumOfLines(kAmortizationLines));
  }

  // Vehicles beyond the form's six go on a statement; the statement works on copies.
  void VehicleStatement() {
    if (ActivityList::Title(m_, 183).find("AUTO") == std::string::npos) return;
    std::string title = Line(2);
    PROCAUTO::VehicleStatement(m_, ActivityList::CodeOf(ActivityList::Title(m_, 0)), title);
  }

  // True when some line from 3 to 143 holds more than blanks or "0".
  bool AnythingOnPage2() {
    for (int k = 3; k <= 143; ++k) {
      const std::string t = Text::Trim(Line(k));
      // Only an exact "0" counts as empty; a check mark or a text such as "0.00" keeps the page.
      if (!t.empty() && t != "0") return true;
    }
    return false;
  }

 private:
  std::string PropertyTitle(const std::string& field0) {
    std::string title = "Form 8825 ";
    // A successful read makes the property's record current, and its buffer 11 completes the
    // title. Otherwise the title stays at the form name.
    if (ActivityList::ReadProperty(m_, ActivityList::PropertyOf(field0))) title += m_.cb.FieldBuffers(11);
    return title;
  }

  std::string& Line(int k) { return m_.cb.FormLines(k); }
  Currency LineValue(int k) { return AmountOf(Line(k)); }
  Currency SumOfLines(std::span<const int> lines) {
    Currency total;
    for (int k : lines) total += LineValue(k);
    return total;
  }
  std::string Field(int n) { return ActivityList::Trimmed(m_, n); }
  Currency FieldValue(int n) { return AmountOf(ActivityList::Title(m_, n)); }
  // Works on the raw title, because trimming would remove the very space it looks for. The title
  // must hold at least one character for front() to be valid.
  bool FirstBlank(int n) { return ActivityList::Title(m_, n).front() == ' '; }
  bool BeginsWith(int n, char c) { return ActivityList::Title(m_, n).front() == c; }
  static std::string Amount(Currency c) { return PageText::AmountText(c); }

  void DateUnless(int field, const char* word, int line) {
    const std::string text = Text::Trim(ActivityList::Title(m_, field));
    if (text != word) Line(line) = INDASH::INDASH(text, "D");
  }

  Machine& m_;
  ReturnKind kind_;
};

}  // namespace

void Page1(Machine& m, ReturnKind kind) {
  if (!DEPRC40F::ListDataFile::Exists(m)) return;
  Form4562 form(m, kind);
  bool found = false;
  {
    // The inner block ends the list object's life before the titles are erased and the channel is
    // closed.
    DEPRC40F::ListDataFile list(m);
    found = form.FindRecord(list);
    if (found) {
      form.FillPage1(list.RecordCount());
      form.VehicleStatement();
    }
  }
  if (!found) m.cb.SkipPageFlag = -1;
  m.cb.ActivityTitles.Erase();
  SUPPINFO::CloseChannel(m);
}

void Page2(Machine& m, ReturnKind kind) {
  Form4562 form(m, kind);
  if (!DEPRC40F::ListDataFile::Exists(m)) {
    m.cb.SkipPageFlag = -1;
  } else {
    bool found = false;
    {
      DEPRC40F::ListDataFile list(m);
      found = form.FindRecord(list);
      if (found) form.FillPage2();
    }
    m.cb.ActivityTitles.Erase();
    if (!found) {
      m.cb.SkipPageFlag = -1;
      return;
    }
  }
  if (!form.AnythingOnPage2()) m.cb.SkipPageFlag = -1;
}

}  // namespace taxsuite::Form4562Pages
