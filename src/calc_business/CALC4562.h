// Form 4562 totals: the depreciation list data file summed, and the section 179 expense deduction with its
// dollar, investment and business-income limits.
#pragma once

#include <optional>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::CALC4562 {

// The slot bases of a return type: the section 179 lines from `lines` (cleared to lines + lastCleared),
// the first entered override field of class D (0: none), the two list totals and the two further sums
// (0: none).
struct Form4562Bases {
  char type;
  int lines;
  int lastCleared;
  int overrides;
  int total1, total2;
  int sumA, sumB;
};
std::optional<Form4562Bases> BasesOf(std::string_view returnType);

// For "C", "S", "P" and "N"; any other type gets nothing. A corporation runs its page 1 and a non-profit
// return its Form 990-T once per list record (once without a list) for the taxable income of the limit.
void ComputeForm4562Totals(Machine& m);

}  // namespace taxsuite::CALC4562
