// The state input program, as far as a print run needs it: entered once per state of a state pass, it notes
// the state the print-control program set up and hands back to it.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::REGENTRY {

void Main(Machine& m);

}  // namespace taxsuite::REGENTRY
