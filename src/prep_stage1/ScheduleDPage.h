// Page 1 of Schedule D of the business returns: six fields per capital sale, or the overflow note and the
// term's total with the sales on a statement, then the keyed statements of the schedule. The three stage-1
// programs run the same block with their own slots and fields.
#pragma once

#include <cstdint>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::ScheduleDPage {

// One term's side of the form.
struct Term {
  int16_t countSlot;   // AmountsArray: the number of sales of the term
  int16_t limit;       // the most sales the form has rows for
  int16_t totalSlot;   // AmountsArray: the term's total
  int16_t firstField;  // FormLines: the first field of the first row
  int16_t totalField;  // FormLines: the total of the term
  std::string_view title;
};

struct Form {
  Term shortTerm, longTerm;
  std::string_view supplistKey;  // the keyed statements afterwards
};

inline constexpr std::string_view kShortTermTitle = "Line 1 - Short-Term Capital Gains and Losses";

void PreparePage1(Machine& m, const Form& form);

// The page block of a form, for the stage's table.
template <const Form& kForm>
void Page1(Machine& m) {
  PreparePage1(m, kForm);
}

}  // namespace taxsuite::ScheduleDPage
