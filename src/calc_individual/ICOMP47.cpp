#include "calc_individual/ICOMP47.h"

namespace taxsuite::ICOMP47 {

// Taken as entered: nothing to compute, and no slot of its own to clear (see the header).
void ComputeNontaxableRatio(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP47
