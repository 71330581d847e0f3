/*
 * Starts the shared print-control run with the S program's code and filing-info routine.
 */
#include "print_control/SFRM.h"

#include "print_control/PrintControlRun.h"
#include "shared/SCOMP15.h"

namespace taxsuite::SFRM {

void Main(Machine& m) {
  PrintControlRun::Main(m, {PrintJobList::PrintProgram::kS, &SCOMP15::SCorpFilingInfo});
}

}  // namespace taxsuite::SFRM
