#include "calc_individual/ICOMP44.h"

namespace taxsuite::ICOMP44 {

void ComputeIncomeLines(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP44
