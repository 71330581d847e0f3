// What every individual stage program shares: its table of modules run under their flags, and the hand-over.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite {

struct StageModule {
  std::string_view name;  // empty for a step of the stage itself, left out of the transcript
  // Coordinates (group, item, 1) of the module's FormFlags element; group 0 marks a step that always runs.
  int16_t group;
  int16_t item;
  std::function<void(Machine&)> run;
};

inline constexpr int16_t kAlwaysRuns = 0;

// Runs the modules in table order, each when its flag is non-zero; returns the names of those that ran.
std::string RunStageModules(Machine& m, std::span<const StageModule> modules);

// Names the next stage and chains to it; the program ends here.
[[noreturn]] void HandOverFromStage(Machine& m, std::string_view program, int16_t stage,
                                    const std::string& ran);

}  // namespace taxsuite
