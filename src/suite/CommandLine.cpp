#include "suite/CommandLine.h"

#include <memory>
#include <ostream>

#include "suite/ChainRunner.h"
#include "suite/Programs.h"

namespace taxsuite {

namespace {
int Usage(std::ostream& err) {
  err << "usage: taxsuite run PROGRAM --return FILE.RET [--dir DIR] [--keys SCRIPT] [--screen-log FILE]\n"
         "                            [--save-image OUT.CBK] [--show EXPR]... [--transcript FILE]\n"
         "       taxsuite run PROGRAM --image IN.CBK ...\n"
         "       taxsuite show IN.CBK EXPR...\n"
         "       taxsuite programs\n";
  return kExitUsage;
}
}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Usage(err);
  ProgramRegistry registry = BuildProgramRegistry();
  if (args[0] == "programs" && args.size() == 1) {
    for (const std::string& n : registry.Names()) out << n << "\n";
    return kExitNormal;
  }
  if (args[0] == "run" && args.size() >= 2) {
    auto m = std::make_unique<Machine>();
    return RunChain(*m, registry, args[1], err);
  }
  return Usage(err);
}

}  // namespace taxsuite
