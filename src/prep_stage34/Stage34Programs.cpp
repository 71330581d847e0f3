/*
 * Enters each program in the registry under its name as text, paired with the Main of the
 * namespace of that name. A further program needs its header included above and an entry here.
 */
#include "prep_stage34/Stage34Programs.h"

#include "prep_stage34/C00PREP3.h"
#include "prep_stage34/C00PREP4.h"
#include "prep_stage34/I00PREP9.h"
#include "prep_stage34/IPREPFED.h"
#include "prep_stage34/P00PREP3.h"
#include "prep_stage34/P00PREP4.h"
#include "prep_stage34/S00PREP3.h"
#include "prep_stage34/S00PREP4.h"

namespace taxsuite {

void RegisterStage34Programs(ProgramRegistry& registry) {
  registry.Add("P00PREP3", P00PREP3::Main);
  registry.Add("S00PREP3", S00PREP3::Main);
  registry.Add("C00PREP3", C00PREP3::Main);
  registry.Add("P00PREP4", P00PREP4::Main);
  registry.Add("S00PREP4", S00PREP4::Main);
  registry.Add("C00PREP4", C00PREP4::Main);
  registry.Add("I00PREP9", I00PREP9::Main);
  registry.Add("IPREPFED", IPREPFED::Main);
}

}  // namespace taxsuite
