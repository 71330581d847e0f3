#include "calc_individual/ICOMP71.h"

namespace taxsuite::ICOMP71 {

void ComputeForm3468(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP71
