#include "calc_individual/ICOMP20.h"

namespace taxsuite::ICOMP20 {

void ComputeScheduleD(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP20
