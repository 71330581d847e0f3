/*
 * Converts between date texts, month-day-year parts and day numbers with floating-point formulas
 * that count years from March, which puts the leap day at the year's end. TextToDays and
 * DaysToText are the text side, built on DaysOfParts and SplitDayValue. IsDate runs both and
 * compares.
 */
#include "shared/JULDATE2.h"

#include <cmath>
#include <string_view>

#include "runtime/Currency.h"
#include "runtime/NumberText.h"

namespace taxsuite::JULDATE2 {

namespace {

// The day-number constants are single precision in the original; the results depend on their widened values.
const double kMonthShift = double(2.85f);
const double kYearShift = double(0.2f);
const double kMonthLength = double(30.6f);

constexpr double kDayBase = 1721115;    // day number of the count's origin
constexpr double kSplitBase = 1721117;  // the same origin, counted from 1 March

int16_t PartValue(std::string_view text, std::size_t pos, std::size_t width) {
  return rt::ToInt16(rt::Val(text.substr(pos, width)));
}

std::string TwoOrMore(int value) {
  std::string s = std::to_string(value);
  return s.size() == 1 ? "0" + s : s;
}

}  // namespace

int32_t DaysOfParts(int16_t month, int16_t day, int16_t year) {
  // January and February lie below the shift and so fall into the year before: for January 5,
  // 1995, t is about 1994.85, the whole year is 1994 and the result 2449736.
  double t = year + (month - kMonthShift) / 12;
  double it = std::floor(t);
  double n = std::floor(std::floor(std::floor(367 * t) - it - 0.75 * it + day) - 1.5) + kDayBase;
  return rt::ToInt32(n);
}

void SplitDayValue(double days, int16_t& month, int16_t& day, int16_t& year) {
  double d = days - kSplitBase;
  double y = std::floor((d - kYearShift) / 365.25);
  double r = d - std::floor(365.25 * y);  // days of a year that begins on 1 March
  double m = std::floor((r - 0.5) / kMonthLength);
  day = rt::ToInt16(std::floor(r - kMonthLength * m + 0.5));
  // Months count from March as 0, so 10 and 11 are January and February of the next calendar year.
  // Day 2449736 gives y 1994, r 311 and m 10, hence January 5, 1995.
  if (m > 9) {
    year = rt::ToInt16(y + 1);
    month = rt::ToInt16(m - 9);
  } else {
    year = rt::ToInt16(y);
    month = rt::ToInt16(m + 3);
  }
}

int32_t TextToDays(std::string& date) {
  std::size_t len = date.size();
  if (len >= 1 && len <= 5) {
    date.insert(0, 6 - len, '0');
    len = 6;
  }
  int16_t month = 0, day = 0, year = 0;
  bool shortYear = true;
  switch (len) {
    case 6:
      month = PartValue(date, 0, 2);
      day = PartValue(date, 2, 2);
      year = PartValue(date, 4, 2);
      break;
    case 8:
      month = PartValue(date, 0, 2);
      day = PartValue(date, 3, 2);
      year = PartValue(date, 6, 2);
      break;
    case 10:
      month = PartValue(date, 0, 2);
      day = PartValue(date, 3, 2);
      year = PartValue(date, 6, 4);
      shortYear = false;
      break;
    default:
      return 0;
  }
  if (shortYear) year = static_cast<int16_t>(year + 1900);
  return DaysOfParts(month, day, year);
}

void SplitDays(int32_t days, int16_t& month, int16_t& day, int16_t& year) {
  SplitDayValue(days, month, day, year);
}

std::string DaysToText(int32_t days) {
  // TextToDays returns 0 for a length it does not read, so 0 must not become a date.
  if (days == 0) return "";
  int16_t month = 0, day = 0, year = 0;
  SplitDays(days, month, day, year);
  return TwoOrMore(month) + TwoOrMore(day) + TwoOrMore(year - 1900);
}

int16_t IsDate(std::string& date) {
  int32_t days = TextToDays(date);
  // An impossible day does not survive the round trip: "023095" becomes March 2 and returns as
  // "030295". A short text is compared after padding, so "10595" passes.
  return DaysToText(days) == date ? -1 : 0;
}

}  // namespace taxsuite::JULDATE2
