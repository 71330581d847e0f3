#include "calc_individual/SPPASNUM.h"

namespace taxsuite::SPPASNUM {

void FillPersonAmounts(Machine& /*m*/) {}

}  // namespace taxsuite::SPPASNUM
