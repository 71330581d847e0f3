// The due dates of a business return: the return's own and the extended one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::CALCDW {

// Nothing later in the chain reads the dates, so they sit in two slots that no routine of any return type
// uses: day numbers stored as whole currency values.
constexpr int kDueDateSlot = 4990;
constexpr int kExtendedDueDateSlot = 4991;

// A return type's rule, as its 1995 form gives it: the due date is the 15th day of the month `months`
// after the end of the tax year (a benefit plan's the last day of that month), the extended due date the
// 15th of the month `extendedMonths` after it. A type with an extension answer (class A) and an entered
// extended due date (class C) takes the entered date when the answer is "Y" and the date is not blank.
struct DueDateRule {
  char type;
  int16_t months;
  int16_t extendedMonths;
  bool lastDayOfMonth;
  int answerField;   // 0: none
  int enteredField;  // 0: none
};
std::optional<DueDateRule> RuleOf(std::string_view returnType);

// For C, S, P, F, N and B: both dates moved off a weekend (a Saturday by two days, a Sunday by one). The
// tax-year end is class C field 2, or 31 December of the tax year when it is blank. Another type gets
// nothing, and so does a slot beyond the upper bound of AmountsArray.
void ComputeDueDate(Machine& m);

}  // namespace taxsuite::CALCDW
