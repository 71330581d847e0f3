#include "calc_individual/ICOMP61.h"

namespace taxsuite::ICOMP61 {

void ComputeCapitalGainTax(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP61
