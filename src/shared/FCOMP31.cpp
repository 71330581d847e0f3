#include "shared/FCOMP31.h"

#include <string>

#include "shared/FilingInfo.h"
#include "shared/JULDATE2.h"

namespace taxsuite::FCOMP31 {

void FiduciaryFilingInfo(Machine& m) {
  FilingInfo::Start(m, 21,
                    {{2, 26},
                     {3, 21},
                     {4, 27},
                     {5, 40},
                     {6, 39},
                     {7, 37},
                     {8, 162},
                     {9, 163},
                     {10, 164},
                     {11, 165},
                     {12, 36},
                     {13, 161},
                     {14, 38},
                     {21, 35}});
  int32_t yearEnd = FilingInfo::YearEndDays(m, "123195");
  FilingInfo::SetDays(m, 16, yearEnd);
  // A fiduciary's due date stays where it falls, weekend or not.
  std::string due = FilingInfo::DueDateText(yearEnd, 4);
  FilingInfo::SetDays(m, 15, JULDATE2::TextToDays(due));
  int32_t item = 17;
  for (std::string estimate : {"041596", "061796", "091696", "011597"}) {
    FilingInfo::SetDays(m, item++, JULDATE2::TextToDays(estimate));
  }
}

}  // namespace taxsuite::FCOMP31
