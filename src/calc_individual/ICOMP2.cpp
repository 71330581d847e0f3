/*
 * Drives a stage of the individual return from a table of named compute functions, which the
 * shared runner works through before control is handed on.
 */
#include "calc_individual/ICOMP2.h"

#include "calc_individual/ICOMP19.h"
#include "calc_individual/ICOMP20.h"
#include "calc_individual/ICOMP25.h"
#include "calc_individual/ICOMP26.h"
#include "calc_individual/ICOMP27.h"
#include "calc_individual/StageBody.h"

namespace taxsuite::ICOMP2 {

void Main(Machine& m) {
  const StageModule modules[] = {
      {"ICOMP19", 6, 1, ICOMP19::ComputeForm4797Individual},
      {"ICOMP20", 6, 2, ICOMP20::ComputeScheduleD},
      {"ICOMP25", 8, 19, ICOMP25::ComputeScheduleEK1Totals},
      {"ICOMP26", 8, 20, ICOMP26::ComputeScheduleESummary},
      {"ICOMP27", 2, 1, ICOMP27::ComputeForm8582CR},
  };
  // The returned text is an input of the hand-over, which fixes this order.
  const std::string ran = RunStageModules(m, modules);
  HandOverFromStage(m, "ICOMP2", 2, ran);
}

}  // namespace taxsuite::ICOMP2
