/*
 * Fills the filing information of a fiduciary return in one pass: amounts first, then dates. The
 * year end is worked out before the due date, which is derived from it.
 */
#include "shared/FCOMP31.h"

#include <string>

#include "shared/FilingInfo.h"
#include "shared/JULDATE2.h"

namespace taxsuite::FCOMP31 {

void FiduciaryFilingInfo(Machine& m) {
  // Items 15 to 20 are missing from this list because the date steps below set them.
  FilingInfo::Start(m, 21,
                    {{.item = 2, .slot = 26},
                     {.item = 3, .slot = 21},
                     {.item = 4, .slot = 27},
                     {.item = 5, .slot = 40},
                     {.item = 6, .slot = 39},
                     {.item = 7, .slot = 37},
                     {.item = 8, .slot = 162},
                     {.item = 9, .slot = 163},
                     {.item = 10, .slot = 164},
                     {.item = 11, .slot = 165},
                     {.item = 12, .slot = 36},
                     {.item = 13, .slot = 161},
                     {.item = 14, .slot = 38},
                     {.item = 21, .slot = 35}});
  int32_t yearEnd = FilingInfo::YearEndDays(m, "123195");
  FilingInfo::SetDays(m, 16, yearEnd);
  // A fiduciary's due date stays where it falls, weekend or not.
  std::string due = FilingInfo::DueDateText(yearEnd, 4);
  FilingInfo::SetDays(m, 15, JULDATE2::TextToDays(due));
  int32_t item = 17;
  // List order decides the item: the first text goes to 17 and the fourth to 20. A fifth would
  // overwrite item 21, filled above.
  for (std::string estimate : {"041596", "061796", "091696", "011597"}) {
    FilingInfo::SetDays(m, item++, JULDATE2::TextToDays(estimate));
  }
}

}  // namespace taxsuite::FCOMP31
