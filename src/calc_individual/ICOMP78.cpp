#include "calc_individual/ICOMP78.h"

namespace taxsuite::ICOMP78 {

void ComputeForm8801(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP78
