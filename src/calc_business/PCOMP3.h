// Partnership stage 3: page 1, Form 4562, Schedule K, Schedules M-1 and M-2, the K-1 allocation, the
// foreign-account count and the due dates; then the partnership program PCOMP.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::PCOMP3 {

void Main(Machine& m);

}  // namespace taxsuite::PCOMP3
