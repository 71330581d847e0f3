/*
 * Adds the entry points of stages 2 to 10 to the program registry under the names that
 * NXTCHAIN::NextStageProgram builds, so stage 10 is spelled "ICOMP010"; a name changed on one side
 * only would no longer match the other.
 */
#include "calc_individual/IndividualPrograms.h"

#include "calc_individual/ICOMP010.h"
#include "calc_individual/ICOMP2.h"
#include "calc_individual/ICOMP3.h"
#include "calc_individual/ICOMP4.h"
#include "calc_individual/ICOMP5.h"
#include "calc_individual/ICOMP6.h"
#include "calc_individual/ICOMP7.h"
#include "calc_individual/ICOMP8.h"
#include "calc_individual/ICOMP9.h"

namespace taxsuite {

void RegisterIndividualPrograms(ProgramRegistry& registry) {
  registry.Add("ICOMP2", ICOMP2::Main);
  registry.Add("ICOMP3", ICOMP3::Main);
  registry.Add("ICOMP4", ICOMP4::Main);
  registry.Add("ICOMP5", ICOMP5::Main);
  registry.Add("ICOMP6", ICOMP6::Main);
  registry.Add("ICOMP7", ICOMP7::Main);
  registry.Add("ICOMP8", ICOMP8::Main);
  registry.Add("ICOMP9", ICOMP9::Main);
  registry.Add("ICOMP010", ICOMP010::Main);
}

}  // namespace taxsuite
