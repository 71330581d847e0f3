#include "calc_individual/ICOMP70.h"

namespace taxsuite::ICOMP70 {

// Taken as entered: nothing to compute, and no slot of its own to clear (see the header).
void ComputeForm6765(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP70
