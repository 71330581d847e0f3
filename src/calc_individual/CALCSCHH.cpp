#include "calc_individual/CALCSCHH.h"

namespace taxsuite::CALCSCHH {

void ComputeScheduleH(Machine& /*m*/) {}

}  // namespace taxsuite::CALCSCHH
