#include "calc_individual/ICOMP25.h"

namespace taxsuite::ICOMP25 {

void ComputeScheduleEK1Totals(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP25
