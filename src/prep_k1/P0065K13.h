// K-1 page 3: the partner's share of the partnership's low-income housing and rehabilitation credit
// amounts, and the credits they give.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::P0065K13 {

// Slots 550 to 558 shared (or 559 to 567 for the designated partner of mode B) into FormLines 3, 5, 8, 10,
// 12, 15, 17, 18 and 20, each credit line beside them at its rate; the identifying number (2) and the
// label (40). Without data in D209 to D219, or with the print choice "S", the page is not printed.
void FillK1Page3(Machine& m);

}  // namespace taxsuite::P0065K13
