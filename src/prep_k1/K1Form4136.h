// The partner's Form 4136 statement: the partner's share of the gallons of fuel the partnership used for
// nontaxable purposes, row by row beside the credit rate.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::K1Form4136 {

// Slots 650 to 685 become the partnership's gallons of each row (C39 to C61, C103 to C105), then the
// partner's shares; when some row has gallons above 0 the statement "Form 4136 - Individual" prints on
// channel 5, after the pages already there.
void Form4136Statement(Machine& m);

}  // namespace taxsuite::K1Form4136
