#include "calc_individual/ICOMP28.h"

namespace taxsuite::ICOMP28 {

void ComputeForm4952(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP28
