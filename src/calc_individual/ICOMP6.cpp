/*
 * Puts the casualty floor, mortgage credit and itemized deduction steps in one table, runs it
 * through RunStageModules and passes the resulting string to HandOverFromStage for stage 6.
 */
#include "calc_individual/ICOMP6.h"

#include "calc_individual/ICOMP48.h"
#include "calc_individual/ICOMP55.h"
#include "calc_individual/ICOMP56.h"
#include "calc_individual/StageBody.h"

namespace taxsuite::ICOMP6 {

void Main(Machine& m) {
  const StageModule modules[] = {
      {"ICOMP48", 5, 8, ICOMP48::ApplyCasualtyFloor},
      {"ICOMP55", 4, 2, ICOMP55::ComputeForm8396},
      {"ICOMP56", 4, 3, ICOMP56::ComputeScheduleA},
  };
  const std::string ran = RunStageModules(m, modules);
  HandOverFromStage(m, "ICOMP6", 6, ran);
}

}  // namespace taxsuite::ICOMP6
