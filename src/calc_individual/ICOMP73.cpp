#include "calc_individual/ICOMP73.h"

namespace taxsuite::ICOMP73 {

void ComputeFurtherBusinessCredit(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP73
