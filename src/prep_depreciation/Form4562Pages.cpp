#include "prep_depreciation/Form4562Pages.h"

#include <string>

#include "calc_business/CALCMSC1.h"
#include "calc_business/DEPRC40F.h"
#include "prep_depreciation/PROCAUTO.h"
#include "prep_stage34/PageText.h"
#include "runtime/NumberText.h"
#include "shared/INDASH.h"
#include "shared/PRTMISC0.h"
#include "shared/PRTMISC3.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::Form4562Pages {

namespace {

using ActivityList::ReturnKind;
using rt::Currency;

constexpr int kEndMark = 999;
// FormLines added into line 78, up to the end mark.
constexpr int kLine78Lines[] = {25, 30, 35, 40, 45, 50, 53, 56, 59, 63, 67, 70, 73, 74, 75, 76, 77, kEndMark};

struct Slots {
  int totalCost, incomeLimit, deduction;
};

Slots SlotsOf(ReturnKind kind) {
  switch (kind) {
    case ReturnKind::kPartnership:
      return {343, 361, 353};
    case ReturnKind::kSCorporation:
      return {661, 679, 671};
    case ReturnKind::kCorporation:
      break;
  }
  return {811, 805, 807};
}

Currency ValueOf(std::string_view text) {
  return rt::ToCurrency(rt::Val(text));
}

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
      if (++qualifying == m_.cb.FormInstance) {
        ActivityList::FillTitles(m_, list);
        return true;
      }
    }
    return false;
  }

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
    Line(2) = ActivityTitle();
    if (kind_ != ReturnKind::kCorporation || records == 1) {
      Line(4) = Amount(m_.cb.AmountsArray(slots.totalCost));
      Line(5) = Amount(CALCMSC1::ExcessOverZero(LineValue(4), rt::ToCurrency(200000)));
      Line(6) = Amount(CALCMSC1::ExcessOverZero(rt::ToCurrency(17500), LineValue(5)));
    }
    for (int k = 7; k <= 12; ++k) Line(k) = Field(k - 4);
    Line(13) = Amount(FieldValue(78) + FieldValue(87) + FieldValue(96));
    Line(14) = Amount(LineValue(9) + LineValue(12) + LineValue(13));
    Line(15) = Amount(CALCMSC1::LesserNotBelowZero(LineValue(6), LineValue(14)));
    Line(16) = Field(9);
    Line(17) = FirstBlank(10) ? Amount(m_.cb.AmountsArray(slots.incomeLimit)) : ActivityList::Title(m_, 10);
    if (!FirstBlank(11)) {
      Line(19) = Field(11);
    } else if (records == 1) {
      Line(19) = Amount(m_.cb.AmountsArray(slots.deduction));
    } else {
      Line(19) = "";
    }
    Line(18) = Amount(CALCMSC1::ExcessOverZero(LineValue(15) + LineValue(16), LineValue(19)));
    if (BeginsWith(192, 'Y')) Line(20) = "X";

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
    Line(58) =
        Amount(LineValue(14) + LineValue(23) + LineValue(32) + LineValue(41) + LineValue(49) + LineValue(57));
    Line(59) = Amount(LineValue(15) + LineValue(24) + LineValue(33));
    for (int j = 0; j <= 5; ++j) {
      const int u = 134 + 7 * j, v = 84 + 2 * j;
      Line(60 + j) = Field(u);
      Line(66 + j) = Field(u + 1);
      Line(72 + j) = Field(u + 2);
      Line(78 + j) = Field(u + 3);
      const std::string miles = Line(60 + j) + Line(66 + j) + Line(72 + j) + Line(78 + j);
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
    for (int k = 130; k <= 142; ++k) Line(k) = Field(k - 9);
    Line(143) = Amount(LineValue(135) + LineValue(141) + LineValue(142));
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
      if (!t.empty() && t != "0") return true;
    }
    return false;
  }

 private:
  std::string PropertyTitle(const std::string& field0) {
    std::string title = "Form 8825 ";
    if (ActivityList::ReadProperty(m_, ActivityList::PropertyOf(field0))) title += m_.cb.FieldBuffers(11);
    return title;
  }

  std::string& Line(int k) { return m_.cb.FormLines(k); }
  Currency LineValue(int k) { return ValueOf(Line(k)); }
  std::string Field(int n) { return ActivityList::Trimmed(m_, n); }
  Currency FieldValue(int n) { return ValueOf(ActivityList::Title(m_, n)); }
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
