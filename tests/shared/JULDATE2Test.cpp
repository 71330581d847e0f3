/*
 * Converts dates between text and day numbers in both directions. TextToDays may also rewrite its
 * argument, IsDate builds on that by comparing texts, and SplitDays gives month, day and full
 * year, so the tables check the changed arguments as well as the results.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/JULDATE2.h"

namespace taxsuite {
namespace {

TEST(JULDATE2, TextToDaysReadsEveryFormAndPadsShortTexts) {
  struct Case {
    std::string in;
    int32_t days;
    std::string writtenBack;
  };
  // Texts of 6, 8 and 10 characters are read as dates. A shorter text that is not empty first gets
  // zeros in front, so "10195" becomes "010195", while lengths 7, 9 and 11 give 0 and stay as they
  // were.
  const Case kCases[] = {
      {"010195", 2449732, "010195"},
      {"10195", 2449732, "010195"},
      {"01/01/95", 2449732, "01/01/95"},
      {"01/01/1995", 2449732, "01/01/1995"},
      {"123195", 2450096, "123195"},
      {"12/31/95", 2450096, "12/31/95"},
      {"02/29/1996", 2450156, "02/29/1996"},
      {"022996", 2450156, "022996"},
      {"022900", 2415092, "022900"},      // the Julian count has a 29 February 1900
      {"023095", 2449792, "023095"},      // runs on to 2 March
      {"000000", 2415001, "000000"},      // 30 November 1899, not the empty date
      {"1", 2415367, "000001"},           // day 0 of month 0 of 1901: 30 November 1900
      {" 10195", 2449732, " 10195"},      // a leading blank of a part is skipped
      {"01-01-95", 2449732, "01-01-95"},  // the characters between parts are not looked at
      {"", 0, ""},
      {"0101950", 0, "0101950"},
      {"01/01/995", 0, "01/01/995"},
      {"01/01/19955", 0, "01/01/19955"},
  };
  for (const Case& c : kCases) {
    std::string text = c.in;
    EXPECT_EQ(JULDATE2::TextToDays(text), c.days) << "TextToDays(\"" << c.in << "\")";
    EXPECT_EQ(text, c.writtenBack) << "argument after TextToDays(\"" << c.in << "\")";
  }
}

TEST(JULDATE2, DaysToTextAndSplit) {
  struct Case {
    int32_t days;
    std::string text;
    int16_t month, day, year;
  };
  // The text holds the year less 1900 in at least two characters, so 2000 gives "100" and a text
  // of seven characters, and 1899 gives "-1".
  const Case kCases[] = {
      {2449732, "010195", 1, 1, 1995},  {2450096, "123195", 12, 31, 1995}, {2450156, "022996", 2, 29, 1996},
      {2415033, "010100", 1, 1, 1900},  {2415092, "022900", 2, 29, 1900},  {2415001, "1130-1", 11, 30, 1899},
      {2451558, "0101100", 1, 1, 2000}, {2451557, "123199", 12, 31, 1999},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(JULDATE2::DaysToText(c.days), c.text) << "DaysToText(" << c.days << ")";
    int16_t month = 0, day = 0, year = 0;
    JULDATE2::SplitDays(c.days, month, day, year);
    EXPECT_EQ(month, c.month) << "month of " << c.days;
    EXPECT_EQ(day, c.day) << "day of " << c.days;
    EXPECT_EQ(year, c.year) << "year of " << c.days;
  }
  EXPECT_EQ(JULDATE2::DaysToText(0), "");
}

TEST(JULDATE2, IsDateComparesTheTextAsWrittenBack) {
  struct Case {
    std::string in;
    int16_t isDate;
    std::string after;
  };
  // The text must equal what its day number gives back. "023095" comes back as "030295" and
  // "01/01/95" as "010195", so both fail; "10195" passes because it is padded first, and the empty
  // text passes because day 0 gives an empty text.
  const Case kCases[] = {
      {"023095", 0, "023095"},
      {"022900", -1, "022900"},
      {"01/01/95", 0, "01/01/95"},
      {"10195", -1, "010195"},
      {"", -1, ""},
      {"000000", 0, "000000"},
      {"123195", -1, "123195"},
      {"133195", 0, "133195"},
      {"0101100", 0, "0101100"},
  };
  for (const Case& c : kCases) {
    std::string text = c.in;
    EXPECT_EQ(JULDATE2::IsDate(text), c.isDate) << "IsDate(\"" << c.in << "\")";
    EXPECT_EQ(text, c.after) << "argument after IsDate(\"" << c.in << "\")";
  }
}

}  // namespace
}  // namespace taxsuite
