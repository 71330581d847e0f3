#include "calc_individual/ICOMP58.h"

namespace taxsuite::ICOMP58 {

void ComputeForm5329(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP58
