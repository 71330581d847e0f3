// Runs a chain of programs in one Machine, hand-over after hand-over.
#pragma once

#include <iosfwd>
#include <string>

#include "shared/Machine.h"
#include "shared/ProgramRegistry.h"

namespace taxsuite {

constexpr int kMaxHandOvers = 10000;

// Exit statuses of a run.
constexpr int kExitNormal = 0;
constexpr int kExitUsage = 1;
constexpr int kExitRuntimeError = 2;
constexpr int kExitInterrupted = 130;  // Ctrl-C, as shells count a SIGINT

// Starts `first` and follows every hand-over until a program returns without chaining (status 0) or a
// run-time error no trap caught ends the chain: the message goes to `err`, all files are closed (status 2).
// Any other exception of a program ends it the same way as error 51.
int RunChain(Machine& m, const ProgramRegistry& registry, const std::string& first, std::ostream& err);

}  // namespace taxsuite
