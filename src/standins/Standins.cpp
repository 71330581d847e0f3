#include "standins/Standins.h"

namespace taxsuite {

void RegisterStandins(ProgramRegistry& registry) { (void)registry; }

}  // namespace taxsuite
