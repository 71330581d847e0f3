#include "calc_business/CALCDW.h"

#include <string>

#include "calc_business/DetailRecords.h"
#include "shared/FilingInfo.h"
#include "shared/JULDATE2.h"
#include "shared/TextHelpers.h"

namespace taxsuite::CALCDW {

namespace {

// Form 1120 with Form 7004, Form 1120S with Form 7004, Form 1065 with Form 8736, Form 1041 with Form 8736,
// Form 990-T (a corporation's) with Form 7004, Form 5500 with Form 5558.
constexpr DueDateRule kRules[] = {
    {.type = 'C',
     .months = 3,
     .extendedMonths = 9,
     .lastDayOfMonth = false,
     .answerField = 99,
     .enteredField = 181},
    {.type = 'S',
     .months = 3,
     .extendedMonths = 9,
     .lastDayOfMonth = false,
     .answerField = 90,
     .enteredField = 131},
    {.type = 'P',
     .months = 4,
     .extendedMonths = 7,
     .lastDayOfMonth = false,
     .answerField = 0,
     .enteredField = 0},
    {.type = 'F',
     .months = 4,
     .extendedMonths = 7,
     .lastDayOfMonth = false,
     .answerField = 0,
     .enteredField = 0},
    {.type = 'N',
     .months = 5,
     .extendedMonths = 11,
     .lastDayOfMonth = false,
     .answerField = 0,
     .enteredField = 0},
    {.type = 'B',
     .months = 7,
     .extendedMonths = 10,
     .lastDayOfMonth = true,
     .answerField = 0,
     .enteredField = 0},
};

int32_t DaysOf(std::string text) {
  return JULDATE2::TextToDays(text);
}

int32_t FifteenthAfter(int32_t yearEnd, int16_t months) {
  return DaysOf(FilingInfo::DueDateText(yearEnd, months));
}

// A block dimensioned only to the slots the calculations use has no room for the dates: they are left out.
void SetDays(Machine& m, int slot, int32_t days) {
  if (m.cb.AmountsArray.UBound() < slot) return;
  m.cb.AmountsArray(slot) = rt::Currency::FromInt(days);
}

}  // namespace

std::optional<DueDateRule> RuleOf(std::string_view returnType) {
  return DetailRecords::BasesFor<DueDateRule>(kRules, returnType);
}

void ComputeDueDate(Machine& m) {
  const std::optional<DueDateRule> rule = RuleOf(m.cb.ReturnTypeLetter);
  if (!rule) return;
  const int32_t yearEnd = FilingInfo::YearEndDays(m, "1231" + m.cb.TaxYearDigits);

  // The last day of a month is the 15th of the next one less 15 days.
  const int32_t due = rule->lastDayOfMonth
                          ? FifteenthAfter(yearEnd, static_cast<int16_t>(rule->months + 1)) - 15
                          : FifteenthAfter(yearEnd, rule->months);
  int32_t extended = FifteenthAfter(yearEnd, rule->extendedMonths);
  if (rule->answerField > 0 && FilingInfo::BeginsWithY(m.cb.ReturnFlags(rule->answerField).View())) {
    const std::string entered = m.cb.EntryText7(rule->enteredField).Str();
    if (!Text::IsBlank(entered)) extended = DaysOf(Text::Trim(entered));
  }
  SetDays(m, kDueDateSlot, FilingInfo::OffWeekend(due));
  SetDays(m, kExtendedDueDateSlot, FilingInfo::OffWeekend(extended));
}

}  // namespace taxsuite::CALCDW
