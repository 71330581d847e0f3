// Date operations built on the day-number primitives: day arithmetic, weekdays, parts, formatted and long
// dates, month names, and the same on dates held as currency values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Currency.h"

namespace taxsuite::JULDATE {

// Twelve cells of nine characters; MONTH reads its names from the same cells.
inline constexpr std::string_view kMonthCells =
    "January  February March    April    May      June     July     August   SeptemberOctober  November "
    "December ";

std::string AddDays(std::string& date, int16_t n);
std::string SubtractDays(std::string& date, int16_t n);

// 0 when either text is blank; else the distance in days between the first six characters of each.
int32_t DaysBetween(const std::string& date1, const std::string& date2);

// 1 Sunday .. 7 Saturday.
int16_t WeekdayOf(int32_t days);
// The weekday's nine-character cell, trailing blanks included.
std::string WeekdayName(int32_t days);

int16_t DayOf(int32_t days);
int16_t MonthOf(int32_t days);
int16_t YearOf(int32_t days);

// The date as the mask asks (MM, DD, Y, YY, YYYY; the first separator of "\/-., " in the mask). An empty mask
// becomes "MM/DD/YY"; the mask is upper-cased; both are written back.
std::string FormatDate(int32_t days, std::string& mask);

// "Jan 05, 1995".
std::string LongDate(int32_t days);
// The month's nine-character cell, trailing blanks included.
std::string MonthName9(int32_t days);

// Day number of the MMDDYY value of an amount slot; the year is always 1900 plus the last two digits.
rt::Currency DayNumberOf(rt::Currency mmddyy);
rt::Currency DayOfNumber(rt::Currency days);
rt::Currency MonthOfNumber(rt::Currency days);
rt::Currency YearOfNumber(rt::Currency days);
void SplitDayNumber(rt::Currency days, int16_t& month, int16_t& day, int16_t& year);

}  // namespace taxsuite::JULDATE
