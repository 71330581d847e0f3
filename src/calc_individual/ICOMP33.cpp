#include "calc_individual/ICOMP33.h"

namespace taxsuite::ICOMP33 {

void ComputeForm4136(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP33
