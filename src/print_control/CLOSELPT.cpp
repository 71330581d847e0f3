/*
 * Closes the run's output files one by one, clearing each open flag after its close.
 */
#include "print_control/CLOSELPT.h"

namespace taxsuite::CLOSELPT {

void CloseChannels(Machine& m) {
  PrintCtlRecord& ctl = m.cb.PrintCtl(1);
  for (int k = 1; k <= PrintCtlRecord::kOutputChannels; ++k) {
    m.rt.Files().Close(ctl.OutputFileNumber(k));
    ctl.SetOutputOpenFlag(k, 0);
  }
}

}  // namespace taxsuite::CLOSELPT
