// The count of foreign-account records (Form TD F 90-22.1) whose code says "3".
#pragma once

#include "shared/Machine.h"

namespace taxsuite::CALCTDF {

// C, S and P count into slots 795, 618 and 642 from data files 3, 5 and 5 by class A fields 58, 81 and
// 108. Any other return type has no slot: nothing is read and only slot 0 is cleared.
void CountForeignAccounts(Machine& m);

}  // namespace taxsuite::CALCTDF
