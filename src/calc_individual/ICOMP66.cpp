#include "calc_individual/ICOMP66.h"

namespace taxsuite::ICOMP66 {

void LimitCareCredit(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP66
