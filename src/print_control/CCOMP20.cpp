#include "print_control/CCOMP20.h"

#include <string>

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
                    {{1, 66},
                     {2, 20},
                     {3, 17},
                     {4, 21},
                     {5, 31},
                     {6, 30},
                     {7, 28},
                     {8, 143},
                     {9, 144},
                     {10, 145},
                     {11, 146},
                     {12, 27},
                     {13, 151},
                     {14, 29},
                     {17, 147},
                     {18, 148},
                     {19, 149},
                     {20, 150},
                     {21, 26}});
  const int32_t yearEnd = FilingInfo::YearEndDays(m, "1231" + m.cb.TaxYearDigits);
  FilingInfo::SetDays(m, 16, yearEnd);
  std::string due = FilingInfo::DueDateText(yearEnd, 3);
  if (FilingInfo::BeginsWithY(m.cb.ReturnFlags(kExtensionAnswer).View())) {
    const std::string entered = Text::RTrim(m.cb.EntryText7(kExtendedDueDate).View());
    due = entered.empty() ? FilingInfo::DueDateText(yearEnd, 9) : entered;
  }
  FilingInfo::SetDays(m, 15, FilingInfo::OffWeekend(JULDATE2::TextToDays(due)));
}

}  // namespace taxsuite::CCOMP20
