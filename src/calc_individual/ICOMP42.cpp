#include "calc_individual/ICOMP42.h"

namespace taxsuite::ICOMP42 {

void ComputeEarnedIncome(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP42
