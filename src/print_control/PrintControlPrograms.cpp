#include "print_control/PrintControlPrograms.h"

#include "print_control/PROQRV.h"

namespace taxsuite {

void RegisterPrintControlPrograms(ProgramRegistry& registry) {
  registry.Add("PROQRV", PROQRV::Main);
}

}  // namespace taxsuite
