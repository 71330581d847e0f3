// What the stage-4 pages put together from the entity's own fields: the two name lines, the city line and
// the tax year (the calendar-year test and the month, day and year of its first and last day).
#pragma once

#include <string>

#include "shared/Machine.h"

namespace taxsuite::Stage4Texts {

// H1 and H2 into two form lines: with H2 blank the upper line is emptied and the lower gets H1.
void NameLines(Machine& m, int upper, int lower);

// The entity's city, state and ZIP (F1, B1, D1).
std::string CityLine(const Machine& m);

// The first and last day of the tax year from the MMDDYY values of C1 and C2 through their day numbers;
// the end year is the four-digit year less 1900 (2000 gives 100).
struct YearParts {
  int beginMonth, beginDay, endMonth, endDay, endYear;
};
YearParts TaxYearParts(const Machine& m);

// "7/1": month and day without blanks or leading zeros.
std::string MonthDay(int month, int day);

// TaxYearDigits without blanks.
std::string YearDigits(const Machine& m);

}  // namespace taxsuite::Stage4Texts
