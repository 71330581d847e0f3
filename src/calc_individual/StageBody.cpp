#include "calc_individual/StageBody.h"

#include <string>

#include "calc_individual/NXTCHAIN.h"

namespace taxsuite {

std::string RunStageModules(Machine& m, std::span<const StageModule> modules) {
  std::string ran;
  for (const StageModule& module : modules) {
    if (module.group != kAlwaysRuns && m.cb.FormFlags(module.group, module.item, 1) == 0) continue;
    module.run(m);
    if (module.name.empty()) continue;
    ran += ' ';
    ran += module.name;
  }
  return ran;
}

void HandOverFromStage(Machine& m, std::string_view program, int16_t stage, const std::string& ran) {
  const std::string next = NXTCHAIN::NextStageProgram(m, stage);
  // One transcript line per stage: what ran, and where the chain goes next.
  m.rt.Transcript(std::string(program) + ":" + ran + " -> " + next);
  m.rt.Chain(next);
}

}  // namespace taxsuite
