/*
 * Puts entry points into the registry under the names RunChain looks up, so a hand-over to one of
 * these names finds a Main to call.
 */
#include "standins/Standins.h"

#include "standins/EndOfChain.h"
#include "standins/IFRM.h"
#include "standins/NATFORMS.h"
#include "standins/REGENTRY.h"
#include "standins/REGFORMS.h"
#include "standins/tlentry.h"

namespace taxsuite {

void RegisterStandins(ProgramRegistry& registry) {
  RegisterEndOfChain(registry);
  registry.Add("IFRM", IFRM::Main);
  registry.Add("NATFORMS", NATFORMS::Main);
  registry.Add("REGFORMS", REGFORMS::Main);
  registry.Add("REGENTRY", REGENTRY::Main);
  registry.Add("tlentry", tlentry::Main);
}

}  // namespace taxsuite
