/*
 * Runs programs in a loop, not nested: a program hands over by throwing rt::ChainTo, which unwinds
 * its stack before the next Main starts in the same Machine. A plain return ends the chain
 * normally, and errors leave through Fail.
 */
#include "suite/ChainRunner.h"

#include <exception>
#include <ostream>

namespace taxsuite {

namespace {
int Fail(Machine& m, std::ostream& err, const rt::RuntimeError& e, const std::string& program) {
  err << "Run-time error " << e.Number() << ": " << e.what() << " in " << program << "\n";
  for (const std::string& row : e.ScreenRows()) err << row << "\n";
  m.rt.Files().CloseAll();
  return kExitRuntimeError;
}
}  // namespace

int RunChain(Machine& m, const ProgramRegistry& registry, const std::string& first, std::ostream& err) {
  // Captured by reference: the registry must outlive every lookup made through m.
  m.rt.SetProgramLookup([&registry](std::string_view n) { return registry.Contains(n); });
  std::string name = rt::NormaliseProgramName(first);
  std::string from = "(start)";
  for (int hops = 0;; ++hops) {
    // hops is 0 for the first program, so the 10000th hand-over still runs and the 10001st ends
    // the chain.
    if (hops > kMaxHandOvers) {
      return Fail(m, err, rt::RuntimeError(rt::kErrInternal, "more than 10000 hand-overs"), name);
    }
    const ProgramMain* main = registry.Find(name);
    if (main == nullptr || !m.rt.ProgramExists(name)) {
      // Blames the program that chained here, or "(start)", as the missing one never ran.
      return Fail(m, err, rt::RuntimeError(rt::kErrFileNotFound, "program " + name), from);
    }
    m.rt.ClearTrap();
    m.rt.SetCurrentProgram(name);
    try {
      (*main)(m);
      return kExitNormal;
    } catch (const rt::ChainTo& c) {
      from = name;
      name = rt::NormaliseProgramName(c.name);
    } catch (const rt::RuntimeError& e) {
      return Fail(m, err, e, name);
    } catch (const std::exception& e) {
      // A fault of ours, not of the input: still the run-time's way out, naming the program.
      return Fail(m, err, rt::RuntimeError(rt::kErrInternal, e.what()), name);
    }
  }
}

}  // namespace taxsuite
