/*
 * Works on dates by turning them into day numbers, computing with the number and turning it back.
 * JULDATE2 does both conversions; the code here adds weekday arithmetic, masks and name tables.
 * The two Split overloads supply the parts, one for integer day numbers and one for currency
 * values. AddDays and SubtractDays take their text by reference because TextToDays may pad it in
 * place.
 */
#include "shared/JULDATE.h"

#include <cstdlib>

#include "shared/JULDATE2.h"
#include "shared/TextHelpers.h"

namespace taxsuite::JULDATE {

namespace {

constexpr std::string_view kWeekdayCells = "Sunday   Monday   Tuesday  WednesdayThursday Friday   Saturday ";
constexpr std::string_view kMonthAbbrevs = "JanFebMarAprMayJunJulAugSepOctNovDec";
constexpr std::string_view kSeparators = "\\/-., ";

// Cell n (from 1) of a table of fixed-width cells; "" for a cell the table does not have.
std::string Cell(std::string_view cells, int n, std::size_t width) {
  // A number outside the table, such as the negative weekday of a day number below -3, gives an
  // empty text instead of a read past the cells.
  if (n < 1 || static_cast<std::size_t>(n) * width > cells.size()) return "";
  return std::string(cells.substr(static_cast<std::size_t>(n - 1) * width, width));
}

struct Parts {
  int16_t month = 0, day = 0, year = 0;
};

Parts Split(int32_t days) {
  Parts p;
  JULDATE2::SplitDays(days, p.month, p.day, p.year);
  return p;
}

Parts Split(rt::Currency days) {
  Parts p;
  JULDATE2::SplitDayValue(days.ToDouble(), p.month, p.day, p.year);
  return p;
}

}  // namespace

// A short text is padded before the sum: "10595" becomes "010595" in the caller's variable, day
// 2449736, and 30 days more give "020495".
std::string AddDays(std::string& date, int16_t n) {
  return JULDATE2::DaysToText(JULDATE2::TextToDays(date) + n);
}

std::string SubtractDays(std::string& date, int16_t n) {
  return JULDATE2::DaysToText(JULDATE2::TextToDays(date) - n);
}

int32_t DaysBetween(const std::string& date1, const std::string& date2) {
  if (Text::IsBlank(date1) || Text::IsBlank(date2)) return 0;
  // TextToDays may rewrite its argument, so it gets copies and the caller's texts stay as they
  // are.
  std::string a = date1.substr(0, 6);
  std::string b = date2.substr(0, 6);
  return std::abs(JULDATE2::TextToDays(a) - JULDATE2::TextToDays(b));
}

int16_t WeekdayOf(int32_t days) {
  // The remainder keeps the sign of the day number, as the run-time's MOD does.
  auto w = static_cast<int16_t>((static_cast<int64_t>(days) + 3) % 7);
  // For January 5, 1995, day 2449736, the sum 2449739 leaves 5, Thursday. A Saturday leaves 0 and
  // is moved to 7, because the cells count from 1.
  return w == 0 ? int16_t{7} : w;
}

std::string WeekdayName(int32_t days) {
  return Cell(kWeekdayCells, WeekdayOf(days), 9);
}

int16_t DayOf(int32_t days) {
  return Split(days).day;
}
int16_t MonthOf(int32_t days) {
  return Split(days).month;
}
int16_t YearOf(int32_t days) {
  return Split(days).year;
}

std::string FormatDate(int32_t days, std::string& mask) {
  if (mask.empty()) mask = "MM/DD/YY";
  mask = Text::UpperCase(mask);
  Parts p = Split(days);
  auto has = [&](std::string_view code) { return mask.find(code) != std::string::npos; };
  // Month and day are not padded, so the default mask turns January 5, 1995 into "1/5/95".
  std::string month = has("MM") ? std::to_string(p.month) : "";
  std::string day = has("DD") ? std::to_string(p.day) : "";
  std::string year;
  // A mask with YYYY also contains YY and Y, so the tests run from the shortest code to the
  // longest and the last match decides: for 1995, YY gives "95" and YYYY gives "1995".
  if (has("Y")) {
    std::string full = std::to_string(p.year);
    year = full.substr(full.size() - 1);
  }
  if (has("YY")) year = std::to_string(p.year - 1900);
  if (year.size() == 1) year = "0" + year;
  if (has("YYYY")) year = std::to_string(p.year);

  std::size_t at = mask.find_first_of(kSeparators);
  std::string sep = at == std::string::npos ? "" : mask.substr(at, 1);
  // The separators go by what follows, so an absent month or day still leaves its separator.
  std::string out = month;
  if (!day.empty() || !year.empty()) out += sep;
  out += day;
  if (!year.empty()) out += sep;
  return out + year;
}

std::string LongDate(int32_t days) {
  Parts p = Split(days);
  std::string day = std::to_string(p.day);
  if (day.size() == 1) day = "0" + day;
  return Cell(kMonthAbbrevs, p.month, 3) + " " + day + ", " + std::to_string(p.year);
}

std::string MonthName9(int32_t days) {
  return Cell(kMonthCells, Split(days).month, 9);
}

rt::Currency DayNumberOf(rt::Currency mmddyy) {
  // For 10595 the divisions give month 1 and day 5, and the year is 1900 + 10595 - 10000 - 500 =
  // 1995.
  int32_t v = rt::ToInt32(mmddyy);
  int16_t month = rt::ToInt16(static_cast<double>(v / 10000));
  int16_t day = rt::ToInt16(static_cast<double>(v / 100 - 100 * month));
  // The year comes from the unrounded value and always gets 1900 added.
  double year = 1900 + (mmddyy.ToDouble() - 10000.0 * month - 100.0 * day);
  return rt::Currency::FromInt(JULDATE2::DaysOfParts(month, day, rt::ToInt16(year)));
}

rt::Currency DayOfNumber(rt::Currency days) {
  return rt::Currency::FromInt(Split(days).day);
}
rt::Currency MonthOfNumber(rt::Currency days) {
  return rt::Currency::FromInt(Split(days).month);
}
rt::Currency YearOfNumber(rt::Currency days) {
  return rt::Currency::FromInt(Split(days).year);
}

void SplitDayNumber(rt::Currency days, int16_t& month, int16_t& day, int16_t& year) {
  Parts p = Split(days);
  month = p.month;
  day = p.day;
  year = p.year;
}

}  // namespace taxsuite::JULDATE
