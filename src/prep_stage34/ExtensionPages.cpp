/*
 * Fills the extension forms through one shared routine, Block, steered by a Layout that says which
 * line or entry field each form uses for each item. Block works out the parts of the tax year once
 * and hands them to the due date and the tax-year lines, then tests for a short year from the
 * entered dates. Each public function picks or builds its Layout, calls Block, and then adds the
 * lines peculiar to its form.
 */
#include "prep_stage34/ExtensionPages.h"

#include <string>

#include "calc_business/CALCMSC1.h"
#include "prep_stage34/Stage4Texts.h"
#include "shared/CSZ.h"
#include "shared/EntryFields.h"
#include "shared/FilingInfo.h"
#include "shared/INDASH.h"
#include "shared/JULDATE.h"
#include "shared/SUPPLIST.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ExtensionPages {

namespace {

// Where one form puts the tax-year block; 0 for a line or field the form does not have.
struct Layout {
  // Block tests the name and due-date positions and Tick tests the boxes, so those may stay 0. The
  // city line and the year lines of TaxYear are written without a test, so every Layout has to set
  // them.
  int nameUpper = 0, nameLower = 0;
  int cityLine = 0;
  int dueAnswer = 0;  // class A; 0: the due date is always filled
  int dueDate = 0;    // class C; 0: the form has no due date
  int dueMonths = 0;  // added to the end month when no date is entered
  int dueMonthDay = 0, dueYear = 0;
  int calendarBox = 0, calendarYear = 0;
  int fiscalBox = 0, beginMonthDay = 0, beginYear = 0, endMonthDay = 0, endYear = 0;
  int reasons[3] = {};  // class A
  int reasonLines[3] = {};
  int noneLine = 0;
};

// A year of 360 days or more between the entered dates counts as full, so the short-year boxes
// stay untouched.
constexpr int kShortYearDays = 360;

void Tick(Machine& m, int line) {
  if (line > 0) m.cb.FormLines(line) = "X";
}

void DueDate(Machine& m, const Layout& l, const Stage4Texts::YearParts& year) {
  if (l.dueDate == 0) return;
  if (l.dueAnswer > 0 && !FlagIs(m, l.dueAnswer, 'Y')) return;
  SharedCommon& cb = m.cb;
  const std::string_view entered = cb.EntryText7(l.dueDate).View();
  // An entered date wins over the computed one, and its month, day and year are used as they
  // stand.
  if (!Text::RTrim(entered).empty()) {
    cb.FormLines(l.dueMonthDay) =
        Stage4Texts::MonthDay(CALCMSC1::MonthOfDate(entered), CALCMSC1::DayOfDate(entered));
    cb.FormLines(l.dueYear) = std::to_string(CALCMSC1::YearOfDate(entered));
    return;
  }
  // The fifteenth of the month that many months after the year's end month.
  int month = year.endMonth + l.dueMonths, y = year.endYear;
  // One subtraction is enough, since the end month is at most 12 and the layouts add 9 or 10. A
  // December year end with 9 months gives 21, so 9/15 of the next year; a March year end gives
  // exactly 12, so 12/15 of the same year.
  if (month > 12) {
    month -= 12;
    y = year.endYear + 1;
  }
  cb.FormLines(l.dueMonthDay) = std::to_string(month) + "/15";
  cb.FormLines(l.dueYear) = std::to_string(y);
}

void TaxYear(Machine& m, const Layout& l, const Stage4Texts::YearParts& year) {
  SharedCommon& cb = m.cb;
  if (FilingInfo::IsCalendarYear(m)) {
    Tick(m, l.calendarBox);
    cb.FormLines(l.calendarYear) = Stage4Texts::YearDigits(m);
    return;
  }
  Tick(m, l.fiscalBox);
  // The beginning year comes from the tax year's own digits, the ending year from the computed
  // parts, because a fiscal year can end in the following calendar year.
  cb.FormLines(l.beginMonthDay) = Stage4Texts::MonthDay(year.beginMonth, year.beginDay);
  cb.FormLines(l.beginYear) = Stage4Texts::YearDigits(m);
  cb.FormLines(l.endMonthDay) = Stage4Texts::MonthDay(year.endMonth, year.endDay);
  cb.FormLines(l.endYear) = std::to_string(year.endYear);
}

void ShortYear(Machine& m, const Layout& l) {
  if (JULDATE::DaysBetween(m.cb.EntryText7(1).Str(), m.cb.EntryText7(2).Str()) >= kShortYearDays) return;
  bool noneAnswered = true;
  // A reason slot of 0 is skipped, as in the layouts with two reasons. Any answer, not just "Y",
  // rules out the none line: with "N" to the first reason and a blank second one, no box is ticked
  // at all. The none line is ticked when every reason the form has is blank.
  for (int r = 0; r < 3; ++r) {
    if (l.reasons[r] == 0) continue;
    if (FlagIs(m, l.reasons[r], 'Y')) Tick(m, l.reasonLines[r]);
    noneAnswered = noneAnswered && Text::StartsBlank(m.cb.ReturnFlags(l.reasons[r]).View());
  }
  if (noneAnswered) Tick(m, l.noneLine);
}

// What every extension form fills: names, city line, filer box, due date, tax year, short year.
void Block(Machine& m, const Layout& l, int filerLine) {
  if (l.nameUpper > 0) Stage4Texts::NameLines(m, l.nameUpper, l.nameLower);
  m.cb.FormLines(l.cityLine) = Stage4Texts::CityLine(m);
  Tick(m, filerLine);
  const Stage4Texts::YearParts year = Stage4Texts::TaxYearParts(m);
  DueDate(m, l, year);
  TaxYear(m, l, year);
  // This runs for calendar and fiscal years alike, since the test rests on the two entered dates.
  ShortYear(m, l);
}

constexpr Layout k8800 = {.nameUpper = 1,
                          .nameLower = 2,
                          .cityLine = 5,
                          .dueDate = 160,
                          .dueMonths = 10,
                          .dueMonthDay = 6,
                          .dueYear = 7,
                          .calendarYear = 12,
                          .beginMonthDay = 13,
                          .beginYear = 14,
                          .endMonthDay = 15,
                          .endYear = 16,
                          .reasons = {3, 4, 0},
                          .reasonLines = {17, 18, 0},
                          .noneLine = 19};
// No due date field is set, so DueDate returns at once and this form gets no due date.
constexpr Layout k8736 = {.nameUpper = 1,
                          .nameLower = 2,
                          .cityLine = 5,
                          .calendarYear = 10,
                          .beginMonthDay = 11,
                          .beginYear = 12,
                          .endMonthDay = 13,
                          .endYear = 14,
                          .reasons = {3, 4, 0},
                          .reasonLines = {15, 16, 0},
                          .noneLine = 17};

// Form 8800's own lines: two answers, and lines 32 to 34 from the firm of the heading texts when A147 is "Y",
// else from the address entered.
constexpr int kLine11Answer = 145, kLine30Answer = 146, kFirmAddress = 147;  // ReturnFlags
constexpr int kStreet1 = 98, kStreet2 = 99, kCity = 109, kState = 41, kZip = 563;

}  // namespace

void Form8800(Machine& m) {
  Block(m, k8800, 9);
  SharedCommon& cb = m.cb;
  if (FlagIs(m, kLine11Answer, 'N')) Tick(m, 11);
  Tick(m, FlagIs(m, kLine30Answer, 'Y') ? 30 : 31);
  if (FlagIs(m, kFirmAddress, 'Y')) {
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
  const Layout l = {.cityLine = 4,
                    .dueAnswer = b.dueAnswer,
                    .dueDate = b.dueDate,
                    .dueMonths = 9,
                    .dueMonthDay = 21,
                    .dueYear = 22,
                    .calendarBox = 23,
                    .calendarYear = 24,
                    .fiscalBox = 25,
                    .beginMonthDay = 26,
                    .beginYear = 27,
                    .endMonthDay = 28,
                    .endYear = 29,
                    .reasons = {b.reasons[0], b.reasons[1], b.reasons[2]},
                    .reasonLines = {30, 31, 33},
                    .noneLine = 32};
  // With a single filer box the answer slot is 0, and testing that first keeps slot 0 from being
  // read.
  const bool other = b.filerAnswer > 0 && FlagIs(m, b.filerAnswer, 'Y');
  Block(m, l, other ? b.filerYesLine : b.filerLine);
  if (b.firstId > 0) {
    for (int i = 0; i < 8; ++i) {
      // The numbers go three elements apart, so the eight of them land on 35, 38 and so on up to
      // 56.
      m.cb.FormLines(35 + 3 * i) = INDASH::INDASH(m.cb.EntryText15(b.firstId + i).Str(), "E");
    }
  }
  SUPPLIST::SUPPLIST(m, std::string(b.key), 0, 0, 0);
}

}  // namespace taxsuite::ExtensionPages
