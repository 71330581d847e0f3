/*
 * Runs the at-risk limit first and the gift split second, then hands the text returned by the run
 * on with the stage's name.
 */
#include "calc_individual/ICOMP4.h"

#include "calc_individual/ICOMP40.h"
#include "calc_individual/ICOMP41.h"
#include "calc_individual/StageBody.h"

namespace taxsuite::ICOMP4 {

void Main(Machine& m) {
  const StageModule modules[] = {
      {"ICOMP40", 8, 17, ICOMP40::ComputeForm6198},
      {"ICOMP41", 5, 6, ICOMP41::SplitGiftCarryovers},
  };
  const std::string ran = RunStageModules(m, modules);
  HandOverFromStage(m, "ICOMP4", 4, ran);
}

}  // namespace taxsuite::ICOMP4
