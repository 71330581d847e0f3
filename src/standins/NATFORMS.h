// The federal forms print dispatcher: every chosen page of the print run's jobs, through the preparation
// stage its form names, into the print target; then back to the return type's print-control program.
// It is re-entered after every stage's hand-back and takes up the run where the print-control record says
// (PrintRun.h).
#pragma once

#include "shared/Machine.h"

namespace taxsuite::NATFORMS {

void Main(Machine& m);

}  // namespace taxsuite::NATFORMS
