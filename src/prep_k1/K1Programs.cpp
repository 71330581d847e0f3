/*
 * Puts two Main entry points in the registry, each under its namespace's name.
 */
#include "prep_k1/K1Programs.h"

#include "prep_k1/P00PREP5.h"
#include "prep_k1/S00PREP5.h"

namespace taxsuite {

void RegisterK1Programs(ProgramRegistry& registry) {
  registry.Add("P00PREP5", P00PREP5::Main);
  registry.Add("S00PREP5", S00PREP5::Main);
}

}  // namespace taxsuite
