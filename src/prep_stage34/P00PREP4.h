// Partnership preparation stage 4: Forms 8586 and 8825, TD F 90-22.1, Forms 8822, 8800, 8271 and 8736.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::P00PREP4 {

void Main(Machine& m);

}  // namespace taxsuite::P00PREP4
