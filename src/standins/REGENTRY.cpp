/*
 * Passes a line built for three named words to ChainToPrintControl, which logs it and chains on or
 * returns.
 */
#include "standins/REGENTRY.h"

#include <string_view>

#include "standins/EndOfChain.h"
#include "standins/PrintRun.h"

namespace taxsuite::REGENTRY {

void Main(Machine& m) {
  constexpr std::string_view kWords[] = {"StatementSet", "CurrentStateName", "StateFileStem"};
  PrintRun::ChainToPrintControl(m, StandinLine(m.cb, "REGENTRY", kWords));
}

}  // namespace taxsuite::REGENTRY
