// Form 8829, expenses for business use of the home, for the Schedule C copy just unpacked: the allowed
// deduction into slot 1759 and the copy's slot 3900 + FormInstance, the carry-forwards into fields 1349 and
// 1350 of class C.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::CALC8829 {

// The caller has cleared slots 1738 to 1765 and 3472 to 3474, set slot 223 (the copy's tentative profit)
// and set FormInstance to the Schedule C record number.
void ComputeForm8829(Machine& m);

}  // namespace taxsuite::CALC8829
