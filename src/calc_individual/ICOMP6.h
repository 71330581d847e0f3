// Individual stage 6: casualty loss floor, mortgage interest credit, itemized deductions.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP6 {

void Main(Machine& m);

}  // namespace taxsuite::ICOMP6
