#include "calc_individual/CALCBUSU.h"

namespace taxsuite::CALCBUSU {

void ComputeHomeBusinessUse(Machine& /*m*/, const rt::DynArray<std::string>& /*texts*/, int16_t /*firstSlot*/,
                            int16_t /*incomeSlot*/, int16_t /*expenseSlot*/) {}

}  // namespace taxsuite::CALCBUSU
