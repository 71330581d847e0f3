// S-corporation preparation stage 4: Forms 8586 and 8825, TD F 90-22.1, Forms 8822, 7004 and 8271.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::S00PREP4 {

void Main(Machine& m);

}  // namespace taxsuite::S00PREP4
