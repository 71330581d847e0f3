#include "calc_individual/ICOMP40.h"

namespace taxsuite::ICOMP40 {

void ComputeForm6198(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP40
