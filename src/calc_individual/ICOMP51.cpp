#include "calc_individual/ICOMP51.h"

namespace taxsuite::ICOMP51 {

void ReduceToLimit(rt::Currency /*limit*/, rt::DynArray<rt::Currency>& /*amounts*/,
                   rt::Currency& /*excess*/) {}

}  // namespace taxsuite::ICOMP51
