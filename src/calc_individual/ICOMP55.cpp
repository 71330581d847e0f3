#include "calc_individual/ICOMP55.h"

namespace taxsuite::ICOMP55 {

void ComputeForm8396(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP55
