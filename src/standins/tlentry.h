// The planner program, as far as a print run needs it: entered for each planner pass, it notes the pass the
// print-control program asked for and hands back to it.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::tlentry {

void Main(Machine& m);

}  // namespace taxsuite::tlentry
