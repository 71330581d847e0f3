#include "calc_individual/ICOMP27.h"

namespace taxsuite::ICOMP27 {

void ComputeForm8582CR(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP27
