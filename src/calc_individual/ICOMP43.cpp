#include "calc_individual/ICOMP43.h"

namespace taxsuite::ICOMP43 {

void ComputeDependentCareBenefits(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP43
