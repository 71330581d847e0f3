#include "calc_individual/ICOMP57.h"

namespace taxsuite::ICOMP57 {

void ComputeForm2441(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP57
