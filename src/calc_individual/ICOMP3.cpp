/*
 * Lists the modules of individual stage 3 in a table, gives it to RunStageModules, and passes the
 * text that comes back to HandOverFromStage with the stage's name and number.
 */
#include "calc_individual/ICOMP3.h"

#include "calc_individual/ICOMP28.h"
#include "calc_individual/ICOMP29.h"
#include "calc_individual/ICOMP31.h"
#include "calc_individual/ICOMP32.h"
#include "calc_individual/ICOMP33.h"
#include "calc_individual/ICOMP34.h"
#include "calc_individual/ICOMP35.h"
#include "calc_individual/StageBody.h"

namespace taxsuite::ICOMP3 {

void Main(Machine& m) {
  // The ICOMP29, ICOMP31 and ICOMP32 rows lead to empty functions, whose amounts stand as entered.
  const StageModule modules[] = {
      {"ICOMP28", 8, 18, ICOMP28::ComputeForm4952},  {"ICOMP29", 5, 2, ICOMP29::ComputeVehicleWorksheet},
      {"ICOMP31", 5, 4, ICOMP31::ComputeForm3903},   {"ICOMP32", 2, 3, ICOMP32::ComputeForm4255},
      {"ICOMP33", 2, 2, ICOMP33::ComputeForm4136},   {"ICOMP34", 5, 1, ICOMP34::ComputeForm4137},
      {"ICOMP35", 5, 5, ICOMP35::ComputeScheduleSE},
  };
  const std::string ran = RunStageModules(m, modules);
  HandOverFromStage(m, "ICOMP3", 3, ran);
}

}  // namespace taxsuite::ICOMP3
