#include "calc_individual/ICOMP70.h"

namespace taxsuite::ICOMP70 {

void ComputeForm6765(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP70
