#include "calc_individual/ICOMP34.h"

namespace taxsuite::ICOMP34 {

// Taken as entered: nothing to compute, and no slot of its own to clear (see the header).
void ComputeForm4137(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP34
