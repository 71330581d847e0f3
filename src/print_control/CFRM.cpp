/*
 * Runs the shared print control with the corporation's program code and its filing-information
 * routine.
 */
#include "print_control/CFRM.h"

#include "print_control/CCOMP20.h"
#include "print_control/PrintControlRun.h"

namespace taxsuite::CFRM {

void Main(Machine& m) {
  PrintControlRun::Main(m, {PrintJobList::PrintProgram::kC, &CCOMP20::CorpFilingInfo});
}

}  // namespace taxsuite::CFRM
