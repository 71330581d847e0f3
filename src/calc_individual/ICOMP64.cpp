#include "calc_individual/ICOMP64.h"

namespace taxsuite::ICOMP64 {

void ComputeForm6251(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP64
