// K-1 form set page 8: the partner's own Form 8825 with properties 1 to 4 and the lines below the columns.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::P0065K18 {

// Not printed with the print choice "S" or without a property file (nothing written then). The figures come
// from the scratch file that the partner's page 1 wrote; the totals from slots 541 to 546.
void FillOwner8825Page(Machine& m);

}  // namespace taxsuite::P0065K18
