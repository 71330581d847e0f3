// Corporation preparation stage 4: Form 8586, TD F 90-22.1, Form 1120X, Form 8822, the contribution
// worksheets, Forms 7004, 6765 and 8827.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::C00PREP4 {

void Main(Machine& m);

}  // namespace taxsuite::C00PREP4
