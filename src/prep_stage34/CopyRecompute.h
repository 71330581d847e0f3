// The figures of one copy of a repeated individual form (Schedule C with its Form 8829, Schedule F, Form
// 4835, Form 6198, Form 8814), recomputed from the copy's detail record just unpacked into the form's
// AmountsArray slots, with the results kept per copy.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::CopyRecompute {

// By CurrentDataFile (1, 4, 5, 6, 13; any other number changes nothing) for the copy FormInstance, which
// it gives back as it found it.
void RecomputeCopy(Machine& m);

}  // namespace taxsuite::CopyRecompute
