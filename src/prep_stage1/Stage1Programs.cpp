/*
 * Adds the three stage-1 entry points to the program registry, each under the name of its
 * namespace.
 */
#include "prep_stage1/Stage1Programs.h"

#include "prep_stage1/C00PREP1.h"
#include "prep_stage1/P00PREP1.h"
#include "prep_stage1/S00PREP1.h"

namespace taxsuite {

void RegisterStage1Programs(ProgramRegistry& registry) {
  registry.Add("P00PREP1", P00PREP1::Main);
  registry.Add("S00PREP1", S00PREP1::Main);
  registry.Add("C00PREP1", C00PREP1::Main);
}

}  // namespace taxsuite
