/*
 * Ties four program names to their Main functions in the caller's registry; SCOMP0 is declared
 * through another program's header.
 */
#include "calc_business/BusinessPrograms.h"

#include "calc_business/CCOMP0.h"
#include "calc_business/PCOMP0.h"
#include "calc_business/PCOMP3.h"

namespace taxsuite {

void RegisterBusinessPrograms(ProgramRegistry& registry) {
  registry.Add("CCOMP0", CCOMP0::Main);
  registry.Add("PCOMP0", PCOMP0::Main);
  registry.Add("SCOMP0", SCOMP0::Main);
  registry.Add("PCOMP3", PCOMP3::Main);
}

}  // namespace taxsuite
