#include "calc_individual/ICOMP34.h"

namespace taxsuite::ICOMP34 {

void ComputeForm4137(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP34
