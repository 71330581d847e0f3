#include "calc_individual/CALCBUSU.h"

namespace taxsuite::CALCBUSU {

// Taken as entered: nothing to compute, and no slot of its own to clear (see the header).
void ComputeHomeBusinessUse(Machine& /*m*/, const rt::DynArray<std::string>& /*texts*/, int16_t /*firstSlot*/,
                            int16_t /*secondSlot*/, int16_t /*thirdSlot*/) {}

}  // namespace taxsuite::CALCBUSU
