/*
 * Checks the JULDATE and JULDATE2 date routines, which pass dates as MMDDYY text, as whole day
 * numbers and as Currency values. Table tests feed literal dates through one routine at a time and
 * compare the result, and where a routine rewrites its argument they compare that too. The last
 * test needs no table: it keeps its own running day count over two centuries and holds the
 * conversions to it in both directions. Day numbers here follow the Julian calendar, so they run
 * ahead of the astronomical numbers for the same Gregorian date.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "shared/JULDATE.h"
#include "shared/JULDATE2.h"

namespace taxsuite {
namespace {

using rt::Currency;
using rt::ToCurrency;

// 1 January 1995 is day 2,449,732 in this count, so the 5th is four days on.
constexpr int32_t kJan5of1995 = 2449736;

// Taking the text by value gives TextToDays a variable of its own, so literals and const table
// fields can be passed and any rewriting of the text stays in here.
int32_t Days(std::string text) {
  return JULDATE2::TextToDays(text);
}

// Text dates roll over months, years and leap days: 030196 less one day is 022996, since 1996 has
// a 29 February, while 022895 plus one is 030195. The after column holds what the caller's own
// string must contain when AddDays returns, because a five-character date is padded in place.
TEST(JULDATE, DayArithmetic) {
  struct Case {
    std::string date;
    int16_t n;
    std::string added, subtracted, after;
  };
  const Case kCases[] = {
      {"123195", 1, "010196", "123095", "123195"},
      {"030196", 1, "030296", "022996", "030196"},
      {"022895", 1, "030195", "022795", "022895"},
      {"10195", 0, "010195", "010195", "010195"},  // the short text is written back
      {"010195", 365, "010196", "010194", "010195"},
  };
  for (const Case& c : kCases) {
    std::string text = c.date;
    EXPECT_EQ(JULDATE::AddDays(text, c.n), c.added) << "AddDays(" << c.date << ", " << c.n << ")";
    EXPECT_EQ(text, c.after) << "argument after AddDays(" << c.date << ")";
    // AddDays may have rewritten the text, so SubtractDays starts again from the table's form.
    text = c.date;
    EXPECT_EQ(JULDATE::SubtractDays(text, c.n), c.subtracted)
        << "SubtractDays(" << c.date << ", " << c.n << ")";
  }
}

// The result is a distance without sign, so swapping the two dates still gives 364. A side that is
// empty, blanks or NULs makes the answer 0 rather than an error, which means 0 does not prove that
// the dates are equal.
TEST(JULDATE, DaysBetweenIsZeroForABlankSideAndReadsSixCharacters) {
  struct Case {
    std::string a, b;
    int32_t days;
  };
  const Case kCases[] = {
      {"010195", "123195", 364},     {"123195", "010195", 364},
      {"010195", "010195", 0},       {"", "123195", 0},
      {"123195", "      ", 0},       {std::string(6, '\0'), "123195", 0},
      {"123195xyz", "010195 ", 364},  // only the first six characters count
      {"10195", "123195", 364},      {"022896", "030196", 2},
      {"01/01/95", "123195", 34698},  // "01/01/" reads as day 0 of January 1901
  };
  for (const Case& c : kCases) {
    std::string a = c.a, b = c.b;
    EXPECT_EQ(JULDATE::DaysBetween(a, b), c.days) << "DaysBetween(\"" << c.a << "\", \"" << c.b << "\")";
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
  }
}

// Weekdays number from 1 for Sunday to 7 for Saturday. WeekdayName and MonthName9 fill out to nine
// characters, the length of Wednesday and September, so callers can set them in columns.
TEST(JULDATE, WeekdaysAndParts) {
  struct Case {
    std::string date;
    int16_t weekday;
    std::string weekdayName;
    int16_t day, month, year;
    std::string monthName9, longDate;
  };
  const Case kCases[] = {
      {"010195", 1, "Sunday   ", 1, 1, 1995, "January  ", "Jan 01, 1995"},
      {"122595", 2, "Monday   ", 25, 12, 1995, "December ", "Dec 25, 1995"},
      {"022996", 5, "Thursday ", 29, 2, 1996, "February ", "Feb 29, 1996"},
      {"010795", 7, "Saturday ", 7, 1, 1995, "January  ", "Jan 07, 1995"},
      {"051795", 4, "Wednesday", 17, 5, 1995, "May      ", "May 17, 1995"},
      {"010595", 5, "Thursday ", 5, 1, 1995, "January  ", "Jan 05, 1995"},
  };
  for (const Case& c : kCases) {
    int32_t d = Days(c.date);
    EXPECT_EQ(JULDATE::WeekdayOf(d), c.weekday) << c.date;
    EXPECT_EQ(JULDATE::WeekdayName(d), c.weekdayName) << c.date;
    EXPECT_EQ(JULDATE::DayOf(d), c.day) << c.date;
    EXPECT_EQ(JULDATE::MonthOf(d), c.month) << c.date;
    EXPECT_EQ(JULDATE::YearOf(d), c.year) << c.date;
    EXPECT_EQ(JULDATE::MonthName9(d), c.monthName9) << c.date;
    EXPECT_EQ(JULDATE::LongDate(d), c.longDate) << c.date;
  }
}

// The mask is an in-out argument: it comes back in capitals, and an empty one comes back as
// MM/DD/YY. YY prints the year less 1900, so 2005 gives 105, while Y prints the last digit after a
// zero, so 1995 gives 05.
TEST(JULDATE, FormatDateByMask) {
  struct Case {
    int32_t days;
    std::string mask, result, maskAfter;
  };
  const int32_t jan5of2005 = Days("01/05/2005");
  const Case kCases[] = {
      {kJan5of1995, "MM/DD/YY", "1/5/95", "MM/DD/YY"},
      {kJan5of1995, "", "1/5/95", "MM/DD/YY"},
      {kJan5of1995, "yyyy-mm-dd", "1-5-1995", "YYYY-MM-DD"},
      {kJan5of1995, "DD", "5", "DD"},
      {kJan5of1995, "MMYY", "195", "MMYY"},
      {kJan5of1995, "Y", "05", "Y"},
      {kJan5of1995, "DD MM YY", "1 5 95", "DD MM YY"},  // the parts keep their order whatever the mask's
      {kJan5of1995, "MM.DD.YYYY", "1.5.1995", "MM.DD.YYYY"},
      {kJan5of1995, "MM/YY", "1//95", "MM/YY"},  // the separators go by what follows, an empty day included
      {kJan5of1995, "X", "", "X"},
      {Days("123195"), "MM/DD/YY", "12/31/95", "MM/DD/YY"},
      {jan5of2005, "MM/DD/YY", "1/5/105", "MM/DD/YY"},
      {jan5of2005, "MM/DD/Y", "1/5/05", "MM/DD/Y"},
      {Days("010105"), "mm/dd/yy", "1/1/05", "MM/DD/YY"},
  };
  for (const Case& c : kCases) {
    std::string mask = c.mask;
    EXPECT_EQ(JULDATE::FormatDate(c.days, mask), c.result)
        << "FormatDate(" << c.days << ", \"" << c.mask << "\")";
    EXPECT_EQ(mask, c.maskAfter) << "mask after \"" << c.mask << "\"";
  }
}

// The number is MMDDYY read as digits, so January has lost its leading zero: 10195 is 01/01/95.
// Zero is still worked out: month 0 of 1900 is December 1899, and day 0 of that is 30 November
// 1899, day 2,415,001.
TEST(JULDATE, CurrencyForms) {
  struct Case {
    double mmddyy;
    int64_t days;
    int16_t month, day, year;
  };
  const Case kCases[] = {
      {123195, 2450096, 12, 31, 1995}, {10195, 2449732, 1, 1, 1995},  {22996, 2450156, 2, 29, 1996},
      {0, 2415001, 11, 30, 1899},      {93095, 2450004, 9, 30, 1995}, {123199, 2451557, 12, 31, 1999},
  };
  for (const Case& c : kCases) {
    Currency days = JULDATE::DayNumberOf(ToCurrency(c.mmddyy));
    EXPECT_EQ(days, Currency::FromInt(c.days)) << "DayNumberOf(" << c.mmddyy << ")";
    EXPECT_EQ(JULDATE::MonthOfNumber(days), Currency::FromInt(c.month)) << c.mmddyy;
    EXPECT_EQ(JULDATE::DayOfNumber(days), Currency::FromInt(c.day)) << c.mmddyy;
    EXPECT_EQ(JULDATE::YearOfNumber(days), Currency::FromInt(c.year)) << c.mmddyy;
    int16_t month = 0, day = 0, year = 0;
    JULDATE::SplitDayNumber(days, month, day, year);
    EXPECT_TRUE(month == c.month && day == c.day && year == c.year) << "SplitDayNumber of " << c.mmddyy;
  }
}

// The width of 2 is a minimum, so 100 and above keep three digits. The sweep relies on this for
// years from 2000, where the year part of the text is 100 or more and DaysToText must return seven
// characters.
std::string Two(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// Walks every date of the Julian calendar (every fourth year a leap year) from 1 January 1900, whose day
// number is 2,415,033, to the end of 2100, counting days. Every routine is checked against the count, and
// where the two calendars agree the count and the weekday are checked against the standard library's
// Gregorian dates.
TEST(JULDATE, SweepOverTwoCenturiesAgreesWithAnIndependentCount) {
  namespace chr = std::chrono;
  const int kJulianDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  constexpr int64_t kUnixEpochDayNumber = 2440588;  // astronomical day number of 1 January 1970
  constexpr int64_t kCalendarGap = 13;              // the Julian count runs 13 ahead in this span
  // The Julian calendar has a 29 February in 1900 and in 2100 and the Gregorian has not, so the
  // gap is a constant 13 only between those two days. Check: 1 January 1970 is 2,415,033 + 70 *
  // 365 + 18 = 2,440,601, which is 2,440,588 + 13.
  const chr::sys_days firstAgreeing = chr::year{1900} / chr::March / 1;
  const chr::sys_days lastAgreeing = chr::year{2100} / chr::February / 28;

  int32_t count = 2415033;
  int gregorianChecked = 0;
  for (int y = 1900; y <= 2100; ++y) {
    for (int mo = 1; mo <= 12; ++mo) {
      int length = kJulianDaysInMonth[mo - 1] + (mo == 2 && y % 4 == 0 ? 1 : 0);
      // The count moves with the day and is never reset, so it carries over month and year ends
      // without using any routine under test.
      for (int d = 1; d <= length; ++d, ++count) {
        std::string text10 = Two(mo) + "/" + Two(d) + "/" + std::to_string(y);
        std::string text = Two(mo) + Two(d) + Two(y - 1900);
        std::string at = text10 + " (count " + std::to_string(count) + ")";
        EXPECT_EQ(Days(text10), count) << "TextToDays " << at;
        EXPECT_EQ(JULDATE2::DaysToText(count), text) << "DaysToText " << at;
        // From 2000 on the text has seven characters, and a two-digit year is read as 19xx, so the
        // way back from text is checked up to 1999.
        if (y < 2000) {
          std::string text6 = text;
          EXPECT_EQ(JULDATE2::IsDate(text6), -1) << "IsDate " << at;
          EXPECT_EQ(Days(text), count) << "six-character form " << at;
        }
        EXPECT_TRUE(JULDATE::MonthOf(count) == mo && JULDATE::DayOf(count) == d &&
                    JULDATE::YearOf(count) == y)
            << "parts of " << at;

        chr::year_month_day g{chr::year{y}, chr::month{static_cast<unsigned>(mo)},
                              chr::day{static_cast<unsigned>(d)}};
        // The ok() test comes first because 29 February 1900 and 2100 are walked here but are no
        // Gregorian dates.
        if (g.ok() && chr::sys_days(g) >= firstAgreeing && chr::sys_days(g) <= lastAgreeing) {
          chr::sys_days sd(g);
          EXPECT_EQ(count, sd.time_since_epoch().count() + kUnixEpochDayNumber + kCalendarGap) << at;
          // c_encoding counts from 0 for Sunday, WeekdayOf from 1.
          EXPECT_EQ(JULDATE::WeekdayOf(count), static_cast<int16_t>(chr::weekday(sd).c_encoding() + 1))
              << "weekday " << at;
          ++gregorianChecked;
        }
        if (::testing::Test::HasFailure()) return;  // one date's messages are enough
      }
    }
  }
  // The closing totals prove that the loops covered the whole span and that the library comparison
  // was not skipped unnoticed.
  EXPECT_EQ(count, 2415033 + 201 * 365 + 51);   // 51 Julian leap years from 1900 to 2100
  EXPECT_EQ(gregorianChecked, 200 * 365 + 49);  // 1 March 1900 to 28 February 2100
}

}  // namespace
}  // namespace taxsuite
