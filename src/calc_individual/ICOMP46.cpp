#include "calc_individual/ICOMP46.h"

namespace taxsuite::ICOMP46 {

void ComputeIraDeduction(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP46
