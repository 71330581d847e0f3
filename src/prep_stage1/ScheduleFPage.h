// The partnership's Schedule F (farm income and expenses): the method and participation boxes, the
// preproductive-expense line and the statements of the schedule on page 1; page 2 left out on the cash
// method.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ScheduleFPage {

void Page1(Machine& m);
void Page2(Machine& m);

}  // namespace taxsuite::ScheduleFPage
