#include "calc_individual/ICOMP60.h"

namespace taxsuite::ICOMP60 {

void ComputeDeductionsAndExemptions(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP60
