/*
 * Adds three stage-2 programs to the caller's registry, pairing each program name with the Main of
 * the namespace spelled alike.
 */
#include "prep_depreciation/DepreciationPrograms.h"

#include "prep_depreciation/C00PREP2.h"
#include "prep_depreciation/P00PREP2.h"
#include "prep_depreciation/S00PREP2.h"

namespace taxsuite {

void RegisterDepreciationPrograms(ProgramRegistry& registry) {
  registry.Add("P00PREP2", P00PREP2::Main);
  registry.Add("S00PREP2", S00PREP2::Main);
  registry.Add("C00PREP2", C00PREP2::Main);
}

}  // namespace taxsuite
