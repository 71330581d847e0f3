// What the filing-information routines of the return types share: the tax-year end and the due date.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::FilingInfo {

// An item of FilingInfoArray and the AmountsArray slot it is copied from.
struct ItemFromSlot {
  int32_t item, slot;
};

// FilingInfoArray dimensioned 0..upper afresh (all 0), with items copied from AmountsArray slots.
void Start(Machine& m, int32_t upper, std::initializer_list<ItemFromSlot> itemFromSlot);

// Day number of the tax-year end (class C field 2), or of the default text when the field is blank.
int32_t YearEndDays(const Machine& m, const std::string& defaultText);

// The 15th of the month k months after the year end, as MMDDYY.
std::string DueDateText(int32_t yearEndDays, int16_t monthsAfter);

// A due date on a Saturday moves to Monday, one on a Sunday to Monday.
int32_t OffWeekend(int32_t days);

// Item n = a day number, as a whole currency value.
void SetDays(Machine& m, int32_t item, int32_t days);

// Is the return's tax year the calendar year: EntryText7 fields 1 and 2 (trimmed) "0101" and "1231" with the
// tax-year digits?
bool IsCalendarYear(const Machine& m);

// Does the flag begin with "Y"?
bool BeginsWithY(std::string_view flag);

}  // namespace taxsuite::FilingInfo
