// Schedule M-2 of the partnership: the analysis of the partners' capital accounts.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::PCOMP07 {

// Slots 70 to 73 and 371 to 373, from the return's fields, net income per books (slot 61) and the
// partners' capital totals of the K-1 allocation (512, 782, 783, 790, 791), which therefore runs first.
void ComputeScheduleM2Form1065(Machine& m);

}  // namespace taxsuite::PCOMP07
