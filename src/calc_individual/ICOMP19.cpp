#include "calc_individual/ICOMP19.h"

namespace taxsuite::ICOMP19 {

void ComputeForm4797Individual(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP19
