#include "calc_individual/ICOMP63.h"

namespace taxsuite::ICOMP63 {

void ComputeTaxLines(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP63
