// The individual return's print-control program, as far as a print run of the return needs it: it queues
// the return's forms and hands the run to the forms dispatcher.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::IFRM {

// Loads the forms master list of the return type into PrintQueue and queues every form of it in PrintJobs:
// a form whose copies are the records of a data file once per record (none when the file is missing or
// empty), any other form as often as the list's copy count says, at least once, in every run mode and
// under a form-code filter too. The print-control record counts the jobs and starts a new run
// (DispatchMark -99) to the print file (PrintPhaseFlagC -1); a blank target of statement channel 1 becomes
// ReturnBaseName + ".STM" (NATFORMS refuses a target that names the print file). Hands over to NATFORMS.
void Main(Machine& m);

}  // namespace taxsuite::IFRM
