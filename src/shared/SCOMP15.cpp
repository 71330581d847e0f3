/*
 * Fills FilingInfoArray for an S-corporation return. Start runs first and sets up the array from
 * the item and slot pairs; item 6 and the two dates are then written on top. The due date is
 * derived from the year end, so that is worked out first.
 */
#include "shared/SCOMP15.h"

#include <string>

#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/FilingInfo.h"
#include "shared/JULDATE2.h"
#include "shared/TextHelpers.h"

namespace taxsuite::SCOMP15 {

namespace {
constexpr int kExtensionAnswer = 90;   // class A
constexpr int kExtendedDueDate = 131;  // class C
constexpr int kItem6Field = 33;        // class D
}  // namespace

void SCorpFilingInfo(Machine& m) {
  FilingInfo::Start(m, 21,
                    {{.item = 2, .slot = 13},
                     {.item = 3, .slot = 13},
                     {.item = 4, .slot = 16},
                     {.item = 5, .slot = 24},
                     {.item = 7, .slot = 22},
                     {.item = 12, .slot = 21},
                     {.item = 13, .slot = 17},
                     {.item = 14, .slot = 23},
                     {.item = 21, .slot = 20}});
  m.cb.FilingInfoArray(6) = AmountOf(m.cb.EntryText15(kItem6Field));
  // With TaxYearDigits "95" the text passed is "123195", December 31.
  int32_t yearEnd = FilingInfo::YearEndDays(m, "1231" + m.cb.TaxYearDigits);
  FilingInfo::SetDays(m, 16, yearEnd);
  std::string due = FilingInfo::DueDateText(yearEnd, 3);
  if (FlagIs(m, kExtensionAnswer, 'Y')) {
    std::string entered = m.cb.EntryText7(kExtendedDueDate).Str();
    // A date entered by the user wins over the computed extended one.
    due = Text::IsBlank(entered) ? FilingInfo::DueDateText(yearEnd, 9) : Text::Trim(entered);
  }
  // The weekend shift comes last, so it also applies to an entered date.
  FilingInfo::SetDays(m, 15, FilingInfo::OffWeekend(JULDATE2::TextToDays(due)));
}

}  // namespace taxsuite::SCOMP15
