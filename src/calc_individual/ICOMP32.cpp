#include "calc_individual/ICOMP32.h"

namespace taxsuite::ICOMP32 {

void ComputeForm4255(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP32
