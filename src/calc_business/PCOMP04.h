// Form 1065 page 1: the income and deduction lines, slots 1 to 12.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::PCOMP04 {

// Slots 1 and 3 to 12 (2, cost of goods sold, and 9, depreciation, are kept as the earlier stages left
// them); half the meals and entertainment expenses of D46 go to list 4, whose total D22 then carries.
void ComputePage1Form1065(Machine& m);

}  // namespace taxsuite::PCOMP04
