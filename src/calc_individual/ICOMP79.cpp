#include "calc_individual/ICOMP79.h"

namespace taxsuite::ICOMP79 {

void ComputeTotalCredits(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP79
