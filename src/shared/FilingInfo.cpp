/*
 * Works out filing dates from the return's tax-year end and puts results into FilingInfoArray. A
 * caller dimensions the array with Start first, since SetDays and the slot copies index into it.
 * Day numbers link the steps: YearEndDays yields one, DueDateText turns it into MMDDYY text, and
 * OffWeekend shifts one.
 */
#include "shared/FilingInfo.h"

#include "shared/JULDATE.h"
#include "shared/JULDATE2.h"
#include "shared/TextHelpers.h"
#include "shared/ZFILL.h"

namespace taxsuite::FilingInfo {

namespace {
constexpr int16_t kSaturday = 7;
constexpr int16_t kSunday = 1;
constexpr int kYearEndField = 2;  // class C
}  // namespace

void Start(Machine& m, int32_t upper, std::initializer_list<ItemFromSlot> itemFromSlot) {
  m.cb.FilingInfoArray.Dim(0, upper);
  for (const auto [item, slot] : itemFromSlot) m.cb.FilingInfoArray(item) = m.cb.AmountsArray(slot);
}

int32_t YearEndDays(const Machine& m, const std::string& defaultText) {
  std::string field = m.cb.EntryText7(kYearEndField).Str();
  // A field that begins with a blank takes the default even when digits follow the blank.
  std::string text = Text::RTrim(field);
  // A blank field (empty, blanks or NULs) takes the default too; it would otherwise give day 0.
  if (Text::IsBlank(field) || text[0] == ' ') text = defaultText;
  return JULDATE2::TextToDays(text);
}

std::string DueDateText(int32_t yearEndDays, int16_t monthsAfter) {
  int y = JULDATE::YearOf(yearEndDays);
  // A year end in September (9) with 4 months after gives 13, so month 1 of the next year. Only
  // one year is carried, so the sum must not pass 24.
  int mo = JULDATE::MonthOf(yearEndDays) + monthsAfter;
  if (mo > 12) {
    mo -= 12;
    y += 1;
  }
  return ZFILL::ZFILL(rt::Currency::FromInt(mo), 2) + "15" + ZFILL::ZFILL(rt::Currency::FromInt(y), 2);
}

int32_t OffWeekend(int32_t days) {
  // Saturday plus 2 is already Monday, so the Sunday test that follows leaves it alone.
  if (JULDATE::WeekdayOf(days) == kSaturday) days += 2;
  if (JULDATE::WeekdayOf(days) == kSunday) days += 1;
  return days;
}

void SetDays(Machine& m, int32_t item, int32_t days) {
  m.cb.FilingInfoArray(item) = rt::Currency::FromInt(days);
}

bool IsCalendarYear(const Machine& m) {
  const std::string year = Text::Trim(m.cb.TaxYearDigits);
  return Text::Trim(m.cb.EntryText7(1).View()) == "0101" + year &&
         Text::Trim(m.cb.EntryText7(2).View()) == "1231" + year;
}

bool BeginsWithY(std::string_view flag) {
  return !flag.empty() && flag[0] == 'Y';
}

}  // namespace taxsuite::FilingInfo
