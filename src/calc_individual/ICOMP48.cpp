#include "calc_individual/ICOMP48.h"

namespace taxsuite::ICOMP48 {

void ApplyCasualtyFloor(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP48
