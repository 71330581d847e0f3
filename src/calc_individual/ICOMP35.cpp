#include "calc_individual/ICOMP35.h"

namespace taxsuite::ICOMP35 {

void ComputeScheduleSE(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP35
