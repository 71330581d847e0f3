#include "calc_individual/ICOMP31.h"

namespace taxsuite::ICOMP31 {

// Taken as entered: nothing to compute, and no slot of its own to clear (see the header).
void ComputeForm3903(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP31
