/*
 * Fills the corporation's filing information in two steps: stored amounts are copied by a table of
 * items and slots, then two dates are worked out as day numbers. Items 15 and 16 are absent from
 * the table because the code after it sets them.
 */
#include "print_control/CCOMP20.h"

#include <string>

#include "shared/EntryFields.h"
#include "shared/FilingInfo.h"
#include "shared/JULDATE2.h"
#include "shared/TextHelpers.h"

namespace taxsuite::CCOMP20 {

namespace {
constexpr int kExtensionAnswer = 99;   // class A
constexpr int kExtendedDueDate = 181;  // class C
}  // namespace

void CorpFilingInfo(Machine& m) {
  FilingInfo::Start(m, 21,
                    {{.item = 1, .slot = 66},
                     {.item = 2, .slot = 20},
                     {.item = 3, .slot = 17},
                     {.item = 4, .slot = 21},
                     {.item = 5, .slot = 31},
                     {.item = 6, .slot = 30},
                     {.item = 7, .slot = 28},
                     {.item = 8, .slot = 143},
                     {.item = 9, .slot = 144},
                     {.item = 10, .slot = 145},
                     {.item = 11, .slot = 146},
                     {.item = 12, .slot = 27},
                     {.item = 13, .slot = 151},
                     {.item = 14, .slot = 29},
                     {.item = 17, .slot = 147},
                     {.item = 18, .slot = 148},
                     {.item = 19, .slot = 149},
                     {.item = 20, .slot = 150},
                     {.item = 21, .slot = 26}});
  const int32_t yearEnd = FilingInfo::YearEndDays(m, "1231" + m.cb.TaxYearDigits);
  FilingInfo::SetDays(m, 16, yearEnd);
  // A year ending December 31 is due March 15, or September 15 with the extension and no entered
  // date.
  std::string due = FilingInfo::DueDateText(yearEnd, 3);
  if (FlagIs(m, kExtensionAnswer, 'Y')) {
    // Only a field that is blank throughout counts as not entered.
    const std::string entered = Text::RTrim(m.cb.EntryText7(kExtendedDueDate).View());
    due = entered.empty() ? FilingInfo::DueDateText(yearEnd, 9) : entered;
  }
  // An entered date is moved off a weekend too; the year end stored above is not.
  FilingInfo::SetDays(m, 15, FilingInfo::OffWeekend(JULDATE2::TextToDays(due)));
}

}  // namespace taxsuite::CCOMP20
