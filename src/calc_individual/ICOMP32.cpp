#include "calc_individual/ICOMP32.h"

namespace taxsuite::ICOMP32 {

// Taken as entered: nothing to compute, and no slot of its own to clear (see the header).
void ComputeForm4255(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP32
