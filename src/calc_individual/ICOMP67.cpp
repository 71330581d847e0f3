#include "calc_individual/ICOMP67.h"

namespace taxsuite::ICOMP67 {

void ComputeForeignTaxCredit(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP67
