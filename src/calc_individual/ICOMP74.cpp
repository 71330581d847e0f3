#include "calc_individual/ICOMP74.h"

namespace taxsuite::ICOMP74 {

void ComputeForm3800(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP74
