#include "calc_individual/ICOMP65.h"

namespace taxsuite::ICOMP65 {

void ComputeScheduleR(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP65
