// K-1 page 4: the partner's share of the partnership's recapture and reduction amounts, with the marks of
// ReturnFlags 78 to 85.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::P0065K14 {

// With the print choice "S" the page is not printed and nothing is filled. Otherwise the marks, then slots
// 570 to 588 shared (590 to 608 for the designated partner of mode B) into FormLines 23 to 26, 35 to 42 and
// 55 to 61; the identifying number (2) and the label (64). Without data in slots 140 to 176 the page is not
// printed.
void FillK1Page4(Machine& m);

}  // namespace taxsuite::P0065K14
