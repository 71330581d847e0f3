#include "calc_individual/ICOMP77.h"

namespace taxsuite::ICOMP77 {

void ComputeCapitalLossCarryover(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP77
