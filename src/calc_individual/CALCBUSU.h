// Business use of home worksheet, called with the caller's list of texts and a block of its slots.
//
// The suite does not work the worksheet; its result stands as the return gives it:
//   3526  the allowable business use of home of Schedule A's call, which Schedule A adds to the
//         unreimbursed employee expenses
#pragma once

#include <cstdint>
#include <string>

#include "runtime/DynArray.h"
#include "shared/Machine.h"

namespace taxsuite::CALCBUSU {

// texts(1..22) are the worksheet's answers and entries; firstSlot, secondSlot and thirdSlot are the
// caller's slots of the worksheet (Schedule A passes 3505, 3402 and 3445).
void ComputeHomeBusinessUse(Machine& m, const rt::DynArray<std::string>& texts, int16_t firstSlot,
                            int16_t secondSlot, int16_t thirdSlot);

}  // namespace taxsuite::CALCBUSU
