#include "calc_individual/ICOMP47.h"

namespace taxsuite::ICOMP47 {

void ComputeNontaxableRatio(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP47
