// Day-number primitives: MMDDYY texts to day numbers and back, splitting, validity.
#pragma once

#include <cstdint>
#include <string>

namespace taxsuite::JULDATE2 {

// Day number of a date text: MMDDYY, MM/DD/YY, MM/DD/YYYY, or 1 to 5 characters, which are padded on the
// left with "0" to six and written back. 0 for any other length.
int32_t TextToDays(std::string& date);

// MMDDYY text of a day number; "" for 0. Years from 2000 give a three-character year part.
std::string DaysToText(int32_t days);

// Month 1-12, day 1-31 and the four-digit year of a day number.
void SplitDays(int32_t days, int16_t& month, int16_t& day, int16_t& year);

// -1 when the text comes back unchanged through TextToDays and DaysToText (as TextToDays wrote it back).
int16_t IsDate(std::string& date);

// The shared arithmetic, also used on day numbers and MMDDYY values held as currency.
int32_t DaysOfParts(int16_t month, int16_t day, int16_t year);
void SplitDayValue(double days, int16_t& month, int16_t& day, int16_t& year);

}  // namespace taxsuite::JULDATE2
