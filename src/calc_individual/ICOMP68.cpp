#include "calc_individual/ICOMP68.h"

namespace taxsuite::ICOMP68 {

void FinishForm6251(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP68
