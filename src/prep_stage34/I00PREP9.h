// Individual preparation stage 9: the schedule of carryforward amounts to the next tax year (form "CRRY"),
// one page per copy, filled into FormLines; the amounts of the return's slots, of its Schedule C and
// Schedule E data files and of its passive carryover files.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::I00PREP9 {

// The page of the copy FormInstance, then the hand-back; it keeps the channel it finds and prints nothing on
// it.
void Main(Machine& m);

}  // namespace taxsuite::I00PREP9
