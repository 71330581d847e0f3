#include "calc_individual/ICOMP76.h"

namespace taxsuite::ICOMP76 {

void ComputeOtherCredits(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP76
