#include "standins/Standins.h"

#include "standins/EndOfChain.h"

namespace taxsuite {

void RegisterStandins(ProgramRegistry& registry) {
  RegisterEndOfChain(registry);
}

}  // namespace taxsuite
