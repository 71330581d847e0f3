/*
 * Runs five credit and minimum-tax modules as one stage, then hands over under stage number 8 with
 * the text the run returned.
 */
#include "calc_individual/ICOMP8.h"

#include "calc_individual/ICOMP65.h"
#include "calc_individual/ICOMP66.h"
#include "calc_individual/ICOMP67.h"
#include "calc_individual/ICOMP68.h"
#include "calc_individual/ICOMP69.h"
#include "calc_individual/StageBody.h"

namespace taxsuite::ICOMP8 {

void Main(Machine& m) {
  // FinishForm6251 reads slot 55 and LimitForm8396Credit reads slots 53 and 54, so those credits
  // must be settled before the two run.
  const StageModule modules[] = {
      {"ICOMP65", 3, 4, ICOMP65::ComputeScheduleR},        {"ICOMP66", 1, 4, ICOMP66::LimitCareCredit},
      {"ICOMP67", 3, 5, ICOMP67::ComputeForeignTaxCredit}, {"ICOMP68", 2, 10, ICOMP68::FinishForm6251},
      {"ICOMP69", 3, 1, ICOMP69::LimitForm8396Credit},
  };
  const std::string ran = RunStageModules(m, modules);
  HandOverFromStage(m, "ICOMP8", 8, ran);
}

}  // namespace taxsuite::ICOMP8
