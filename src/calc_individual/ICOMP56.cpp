#include "calc_individual/ICOMP56.h"

namespace taxsuite::ICOMP56 {

void ComputeScheduleA(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP56
