// S-corporation preparation stage 5: the pages of a shareholder's Schedule K-1 form set ("20SK"),
// FormInstance the shareholder's record in data file 2, whose record the dispatcher has loaded.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::S00PREP5 {

void Main(Machine& m);

// The page 1 and page 2 runs of the shareholder in the field arrays.
void PreparePage1(Machine& m);
void PreparePage2(Machine& m);

}  // namespace taxsuite::S00PREP5
