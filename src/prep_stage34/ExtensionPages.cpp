#include "prep_stage34/ExtensionPages.h"

#include <string>

#include "calc_business/CALCMSC1.h"
#include "calc_business/DetailRecords.h"
#include "prep_stage34/Stage4Texts.h"
#include "shared/CSZ.h"
#include "shared/INDASH.h"
#include "shared/JULDATE.h"
#include "shared/SUPPLIST.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ExtensionPages {

namespace {

// Where one form puts the tax-year block; 0 for a line or field the form does not have.
struct Layout {
  int nameUpper, nameLower;
  int cityLine;
  int dueAnswer;  // class A; 0: the due date is always filled
  int dueDate;    // class C; 0: the form has no due date
  int dueMonths;  // added to the end month when no date is entered
  int dueMonthDay, dueYear;
  int calendarBox, calendarYear;
  int fiscalBox, beginMonthDay, beginYear, endMonthDay, endYear;
  int reasons[3];  // class A
  int reasonLines[3];
  int noneLine;
};

constexpr int kShortYearDays = 360;

void Tick(Machine& m, int line) {
  if (line > 0) m.cb.FormLines(line) = "X";
}

char First(const Machine& m, int flag) {
  return m.cb.ReturnFlags(flag).View().front();
}

void DueDate(Machine& m, const Layout& l, const Stage4Texts::YearParts& year) {
  if (l.dueDate == 0) return;
  if (l.dueAnswer > 0 && First(m, l.dueAnswer) != 'Y') return;
  SharedCommon& cb = m.cb;
  const std::string_view entered = cb.EntryText7(l.dueDate).View();
  if (!Text::RTrim(entered).empty()) {
    cb.FormLines(l.dueMonthDay) =
        Stage4Texts::MonthDay(CALCMSC1::MonthOfDate(entered), CALCMSC1::DayOfDate(entered));
    cb.FormLines(l.dueYear) = std::to_string(CALCMSC1::YearOfDate(entered));
    return;
  }
  // The fifteenth of the month that many months after the year's end month.
  int month = year.endMonth + l.dueMonths, y = year.endYear;
  if (month > 12) {
    month -= 12;
    y = year.endYear + 1;
  }
  cb.FormLines(l.dueMonthDay) = std::to_string(month) + "/15";
  cb.FormLines(l.dueYear) = std::to_string(y);
}

void TaxYear(Machine& m, const Layout& l, const Stage4Texts::YearParts& year) {
  SharedCommon& cb = m.cb;
  if (Stage4Texts::IsCalendarYear(m)) {
    Tick(m, l.calendarBox);
    cb.FormLines(l.calendarYear) = Stage4Texts::YearDigits(m);
    return;
  }
  Tick(m, l.fiscalBox);
  cb.FormLines(l.beginMonthDay) = Stage4Texts::MonthDay(year.beginMonth, year.beginDay);
  cb.FormLines(l.beginYear) = Stage4Texts::YearDigits(m);
  cb.FormLines(l.endMonthDay) = Stage4Texts::MonthDay(year.endMonth, year.endDay);
  cb.FormLines(l.endYear) = std::to_string(year.endYear);
}

void ShortYear(Machine& m, const Layout& l) {
  if (JULDATE::DaysBetween(m.cb.EntryText7(1).Str(), m.cb.EntryText7(2).Str()) >= kShortYearDays) return;
  bool noneAnswered = true;
  for (int r = 0; r < 3; ++r) {
    if (l.reasons[r] == 0) continue;
    if (First(m, l.reasons[r]) == 'Y') Tick(m, l.reasonLines[r]);
    noneAnswered = noneAnswered && DetailRecords::StartsBlank(m.cb.ReturnFlags(l.reasons[r]).View());
  }
  if (noneAnswered) Tick(m, l.noneLine);
}

// Steps 1 to 7, which every form runs: names, city line, filer box, due date, tax year, short year.
void Block(Machine& m, const Layout& l, int filerLine) {
  if (l.nameUpper > 0) Stage4Texts::NameLines(m, l.nameUpper, l.nameLower);
  m.cb.FormLines(l.cityLine) = Stage4Texts::CityLine(m);
  Tick(m, filerLine);
  const Stage4Texts::YearParts year = Stage4Texts::TaxYearParts(m);
  DueDate(m, l, year);
  TaxYear(m, l, year);
  ShortYear(m, l);
}

constexpr Layout k8800 = {1, 2, 5, 0, 160, 10, 6, 7, 0, 12, 0, 13, 14, 15, 16, {3, 4, 0}, {17, 18, 0}, 19};
constexpr Layout k8736 = {1, 2, 5, 0, 0, 0, 0, 0, 0, 10, 0, 11, 12, 13, 14, {3, 4, 0}, {15, 16, 0}, 17};

// The paid preparer's block of Form 8800 (A147 "Y": the firm of the heading texts) and two answers.
constexpr int kNotFiled = 145, kConsent = 146, kFirmAddress = 147;  // ReturnFlags
constexpr int kStreet1 = 98, kStreet2 = 99, kCity = 109, kState = 41, kZip = 563;

}  // namespace

void Form8800(Machine& m) {
  Block(m, k8800, 9);
  SharedCommon& cb = m.cb;
  if (First(m, kNotFiled) == 'N') Tick(m, 11);
  Tick(m, First(m, kConsent) == 'Y' ? 30 : 31);
  if (First(m, kFirmAddress) == 'Y') {
    cb.FormLines(32) = cb.HeadingVars(10);
    cb.FormLines(33) = cb.HeadingVars(12);
    cb.FormLines(34) = cb.HeadingVars(14);
  } else {
    cb.FormLines(32) = cb.EntryText73(kStreet1).Str();
    cb.FormLines(33) = cb.EntryText73(kStreet2).Str();
    cb.FormLines(34) =
        CSZ::CSZ(cb.EntryTextG(kCity).Str(), cb.EntryText5(kState).Str(), cb.EntryText15(kZip).Str());
  }
}

void Form8736(Machine& m) {
  Block(m, k8736, 7);
}

void Form7004(Machine& m, const Form7004Bases& b) {
  const Layout l = {0,
                    0,
                    4,
                    b.dueAnswer,
                    b.dueDate,
                    9,
                    21,
                    22,
                    23,
                    24,
                    25,
                    26,
                    27,
                    28,
                    29,
                    {b.reasons[0], b.reasons[1], b.reasons[2]},
                    {30, 31, 33},
                    32};
  const bool other = b.filerAnswer > 0 && First(m, b.filerAnswer) == 'Y';
  Block(m, l, other ? b.filerYesLine : b.filerLine);
  if (b.firstId > 0) {
    for (int i = 0; i < 8; ++i) {
      m.cb.FormLines(35 + 3 * i) = INDASH::INDASH(m.cb.EntryText15(b.firstId + i).Str(), "E");
    }
  }
  SUPPLIST::SUPPLIST(m, std::string(b.key), 0, 0, 0);
}

}  // namespace taxsuite::ExtensionPages
