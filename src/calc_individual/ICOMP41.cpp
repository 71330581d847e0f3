#include "calc_individual/ICOMP41.h"

namespace taxsuite::ICOMP41 {

void SplitGiftCarryovers(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP41
