/*
 * Runs one stage of the individual return by listing its modules in a table, passing that table to
 * the shared stage runner and then handing over to what follows.
 */
#include "calc_individual/ICOMP010.h"

#include "calc_individual/ICOMP76.h"
#include "calc_individual/ICOMP77.h"
#include "calc_individual/ICOMP78.h"
#include "calc_individual/ICOMP79.h"
#include "calc_individual/ICOMP80.h"
#include "calc_individual/ICOMP81.h"
#include "calc_individual/StageBody.h"

namespace taxsuite::ICOMP010 {

void Main(Machine& m) {
  const StageModule modules[] = {
      {"ICOMP76", 1, 5, ICOMP76::ComputeOtherCredits},
      {"ICOMP77", 1, 6, ICOMP77::ComputeCapitalLossCarryover},
      {"ICOMP78", 2, 18, ICOMP78::ComputeForm8801},
      {"ICOMP79", 1, 7, ICOMP79::ComputeTotalCredits},
      {"ICOMP80", 1, 8, ICOMP80::ComputeOtherTaxes},
      {"ICOMP81", 1, 9, ICOMP81::ComputePayments},
  };
  // The hand-over takes the runner's result, so it can only come after the modules.
  const std::string ran = RunStageModules(m, modules);
  HandOverFromStage(m, "ICOMP010", 10, ran);
}

}  // namespace taxsuite::ICOMP010
