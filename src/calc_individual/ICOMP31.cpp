#include "calc_individual/ICOMP31.h"

namespace taxsuite::ICOMP31 {

void ComputeForm3903(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP31
