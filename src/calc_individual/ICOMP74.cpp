#include "calc_individual/ICOMP74.h"

namespace taxsuite::ICOMP74 {

// Taken as entered: nothing to compute, and no slot of its own to clear (see the header).
void ComputeForm3800(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP74
