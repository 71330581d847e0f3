/*
 * Runs the shared print-control program as kP with the partnership filing information routine.
 */
#include "print_control/PFRM.h"

#include "print_control/PrintControlRun.h"
#include "shared/PCOMP10.h"

namespace taxsuite::PFRM {

void Main(Machine& m) {
  PrintControlRun::Main(m, {PrintJobList::PrintProgram::kP, &PCOMP10::PartnershipFilingInfo});
}

}  // namespace taxsuite::PFRM
