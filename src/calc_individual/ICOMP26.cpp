#include "calc_individual/ICOMP26.h"

namespace taxsuite::ICOMP26 {

void ComputeScheduleESummary(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP26
