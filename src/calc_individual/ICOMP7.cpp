/*
 * Runs seven calculation modules as one stage, then hands over under stage number 7. Each table
 * row ties a module's name and two numbers to the function that does its work, and all of them
 * share the one Machine.
 */
#include "calc_individual/ICOMP7.h"

#include "calc_individual/ICOMP57.h"
#include "calc_individual/ICOMP58.h"
#include "calc_individual/ICOMP60.h"
#include "calc_individual/ICOMP61.h"
#include "calc_individual/ICOMP62.h"
#include "calc_individual/ICOMP63.h"
#include "calc_individual/ICOMP64.h"
#include "calc_individual/StageBody.h"

namespace taxsuite::ICOMP7 {

void Main(Machine& m) {
  const StageModule modules[] = {
      {"ICOMP57", 3, 3, ICOMP57::ComputeForm2441},
      {"ICOMP58", 2, 7, ICOMP58::ComputeForm5329},
      {"ICOMP60", 1, 2, ICOMP60::ComputeDeductionsAndExemptions},
      {"ICOMP61", 2, 8, ICOMP61::ComputeCapitalGainTax},
      {"ICOMP62", 2, 9, ICOMP62::ComputeForm8615},
      {"ICOMP63", 1, 3, ICOMP63::ComputeTaxLines},
      {"ICOMP64", 3, 2, ICOMP64::ComputeForm6251},
  };
  // The handover needs the text this run returns, so it comes last.
  const std::string ran = RunStageModules(m, modules);
  HandOverFromStage(m, "ICOMP7", 7, ran);
}

}  // namespace taxsuite::ICOMP7
