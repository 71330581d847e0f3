// Form 4952: investment interest deduction and carryforward.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP28 {

void ComputeForm4952(Machine& m);

// Lines 5 to 8 and the split of the deduction between Schedule A (1109) and Schedule E (1110), from the
// investment expenses on: Schedule A runs them again when it adds investment expenses (slots 1105, 1106,
// 1109, 1110, 1113 and 1114 cleared first).
void ComputeFromInvestmentExpenses(Machine& m);

// The Schedule E part of the deduction moved into the Schedule E slots (313, 341, 1796 to 1798), or that
// move taken back before a recomputation; only when slot 1774 is above 0.
enum class Posting { kPost, kTakeBack };
void PostScheduleEPart(Machine& m, Posting posting);

}  // namespace taxsuite::ICOMP28
