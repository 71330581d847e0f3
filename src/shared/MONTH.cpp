/*
 * Cuts a month's name out of the nine-character cells shared with JULDATE and drops the trailing
 * blanks; the abbreviation shortens that name.
 */
#include "shared/MONTH.h"

#include "shared/JULDATE.h"
#include "shared/TextHelpers.h"

namespace taxsuite::MONTH {

std::string MonthName(int16_t month) {
  if (month < 1 || month > 12) return "";
  return Text::RTrim(JULDATE::kMonthCells.substr(static_cast<std::size_t>(month - 1) * 9, 9));
}

std::string MonthAbbrev(int16_t month) {
  return MonthName(month).substr(0, 3);
}

}  // namespace taxsuite::MONTH
