#include "calc_individual/ICOMP62.h"

namespace taxsuite::ICOMP62 {

void ComputeForm8615(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP62
