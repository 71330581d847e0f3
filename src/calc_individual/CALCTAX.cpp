#include "calc_individual/CALCTAX.h"

namespace taxsuite::CALCTAX {

void ComputeRegularTax(Machine& /*m*/, int16_t /*status*/, rt::Currency /*income*/, rt::Currency& /*tax*/) {}

}  // namespace taxsuite::CALCTAX
