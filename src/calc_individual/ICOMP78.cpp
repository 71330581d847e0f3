#include "calc_individual/ICOMP78.h"

namespace taxsuite::ICOMP78 {

// Taken as entered: nothing to compute, and no slot of its own to clear (see the header).
void ComputeForm8801(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP78
