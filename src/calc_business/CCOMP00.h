// Schedule A of the corporation return: the cost of goods sold.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::CCOMP00 {

// Slot 51 = fields 37 to 41 (opening inventory, purchases, labour, section 263A and other costs), slot 2 =
// slot 51 less the closing inventory of field 42, and, when flag field 54 is "Y", slot 163 = the section
// 263A costs of field 39 plus the other costs of field 41. The three slots are cleared first.
void ComputeScheduleA1120(Machine& m);

}  // namespace taxsuite::CCOMP00
