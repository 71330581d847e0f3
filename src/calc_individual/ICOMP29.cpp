#include "calc_individual/ICOMP29.h"

namespace taxsuite::ICOMP29 {

void ComputeVehicleWorksheet(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP29
