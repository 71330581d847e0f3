#include "calc_individual/ICOMP72.h"

namespace taxsuite::ICOMP72 {

void ComputeForm5884(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP72
