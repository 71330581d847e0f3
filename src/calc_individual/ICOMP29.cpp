#include "calc_individual/ICOMP29.h"

namespace taxsuite::ICOMP29 {

// Taken as entered: nothing to compute, and no slot of its own to clear (see the header).
void ComputeVehicleWorksheet(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP29
