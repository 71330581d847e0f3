// Business use of home worksheet, called with the caller's list of texts and a block of its slots.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/DynArray.h"
#include "shared/Machine.h"

namespace taxsuite::CALCBUSU {

// texts(1..22) are the worksheet's answers and entries; firstSlot starts the worksheet's block of 22
// AmountsArray slots, whose last (firstSlot + 21) holds the allowable business use of home.
void ComputeHomeBusinessUse(Machine& m, const rt::DynArray<std::string>& texts, int16_t firstSlot,
                            int16_t incomeSlot, int16_t expenseSlot);

}  // namespace taxsuite::CALCBUSU
