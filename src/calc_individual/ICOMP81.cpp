#include "calc_individual/ICOMP81.h"

namespace taxsuite::ICOMP81 {

void ComputePayments(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP81
