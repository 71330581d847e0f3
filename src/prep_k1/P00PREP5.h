// Partnership preparation stage 5: every page of a partner's Schedule K-1 form set ("65K1"), FormInstance
// the partner's record in data file 2, whose record the dispatcher has loaded.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::P00PREP5 {

void Main(Machine& m);

// The page 1 and page 2 runs of the partner in the field arrays.
void PreparePage1(Machine& m);
void PreparePage2(Machine& m);

}  // namespace taxsuite::P00PREP5
