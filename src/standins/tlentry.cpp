#include "standins/tlentry.h"

#include <string>
#include <string_view>

#include "standins/EndOfChain.h"
#include "standins/PrintRun.h"

namespace taxsuite::tlentry {

void Main(Machine& m) {
  // The pass is element 0 of PlannerPrintSelect, which the print-control program dimensions before it hands
  // over.
  constexpr std::string_view kPass[] = {"PlannerPrintSelect(0)"};
  constexpr std::string_view kBounds[] = {"PlannerPrintSelect"};
  const bool hasPass = m.cb.PlannerPrintSelect.Contains(0);
  PrintRun::ChainToPrintControl(m, StandinLine(m.cb, "TLENTRY", hasPass ? kPass : kBounds));
}

}  // namespace taxsuite::tlentry
