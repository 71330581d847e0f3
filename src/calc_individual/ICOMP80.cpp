#include "calc_individual/ICOMP80.h"

namespace taxsuite::ICOMP80 {

void ComputeOtherTaxes(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP80
