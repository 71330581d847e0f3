/*
 * Adds four entry points to the caller's registry, pairing each program name with the Main
 * function of the namespace so called.
 */
#include "print_control/PrintControlPrograms.h"

#include "print_control/CFRM.h"
#include "print_control/PFRM.h"
#include "print_control/PROQRV.h"
#include "print_control/SFRM.h"

namespace taxsuite {

void RegisterPrintControlPrograms(ProgramRegistry& registry) {
  registry.Add("SFRM", SFRM::Main);
  registry.Add("PFRM", PFRM::Main);
  registry.Add("CFRM", CFRM::Main);
  registry.Add("PROQRV", PROQRV::Main);
}

}  // namespace taxsuite
