/*
 * Fills the filing array in sequence: the amounts first, then the tax-year end, then the due date
 * worked out from it.
 */
#include "shared/PCOMP10.h"

#include <string>

#include "shared/EntryFields.h"
#include "shared/FilingInfo.h"
#include "shared/JULDATE2.h"

namespace taxsuite::PCOMP10 {

namespace {
constexpr int kExtensionAnswer = 2;  // class A
}  // namespace

void PartnershipFilingInfo(Machine& m) {
  FilingInfo::Start(m, 20, {{.item = 2, .slot = 12}, {.item = 3, .slot = 12}});
  int32_t yearEnd = FilingInfo::YearEndDays(m, "1231" + m.cb.TaxYearDigits);
  FilingInfo::SetDays(m, 16, yearEnd);
  // A "Y" in the extension entry sets the due date by 7 instead of 4.
  int16_t monthsAfter = FlagIs(m, kExtensionAnswer, 'Y') ? 7 : 4;
  std::string due = FilingInfo::DueDateText(yearEnd, monthsAfter);
  FilingInfo::SetDays(m, 15, FilingInfo::OffWeekend(JULDATE2::TextToDays(due)));
}

}  // namespace taxsuite::PCOMP10
