#include "calc_individual/ICOMP69.h"

namespace taxsuite::ICOMP69 {

void LimitForm8396Credit(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP69
