#include "calc_individual/ICOMP45.h"

namespace taxsuite::ICOMP45 {

void ComputeTaxableSocialSecurity(Machine& /*m*/, int16_t& /*callCounter*/) {}

}  // namespace taxsuite::ICOMP45
