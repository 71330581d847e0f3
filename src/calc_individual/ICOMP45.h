// Taxable social security benefits (Form 1040 line 20b) and the side worksheets of the IRA deduction.
#pragma once

#include <cstdint>

#include "shared/Machine.h"

namespace taxsuite::ICOMP45 {

// The stage runs this twice; callCounter is the module's program-level count that tells the runs apart.
// The stage program owns it (0 when the program starts) and passes the same counter to both calls.
void ComputeTaxableSocialSecurity(Machine& m, int16_t& callCounter);

}  // namespace taxsuite::ICOMP45
