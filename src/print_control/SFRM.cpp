#include "print_control/SFRM.h"

#include "shared/SCOMP15.h"
#include "print_control/PrintControlRun.h"

namespace taxsuite::SFRM {

void Main(Machine& m) {
  PrintControlRun::Main(m, {PrintJobList::PrintProgram::kS, &SCOMP15::SCorpFilingInfo});
}

}  // namespace taxsuite::SFRM
