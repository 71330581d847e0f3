#include "shared/SCOMP15.h"

#include <string>

#include "runtime/NumberText.h"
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
                    {{2, 13}, {3, 13}, {4, 16}, {5, 24}, {7, 22}, {12, 21}, {13, 17}, {14, 23}, {21, 20}});
  m.cb.FilingInfoArray(6) = rt::ToCurrency(rt::Val(m.cb.EntryText15(kItem6Field).View()));
  int32_t yearEnd = FilingInfo::YearEndDays(m, "1231" + m.cb.TaxYearDigits);
  FilingInfo::SetDays(m, 16, yearEnd);
  std::string due = FilingInfo::DueDateText(yearEnd, 3);
  if (FilingInfo::BeginsWithY(m.cb.ReturnFlags(kExtensionAnswer).View())) {
    std::string entered = m.cb.EntryText7(kExtendedDueDate).Str();
    due = Text::IsBlank(entered) ? FilingInfo::DueDateText(yearEnd, 9) : Text::Trim(entered);
  }
  FilingInfo::SetDays(m, 15, FilingInfo::OffWeekend(JULDATE2::TextToDays(due)));
}

}  // namespace taxsuite::SCOMP15
