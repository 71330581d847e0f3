// Form 6765: credit for increasing research activities.
//
// The suite does not compute the form; its worksheet (slots 762 to 786) stands as the return gives it.
// No later step reads it: the general business credit (slot 1376) is taken as entered too.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP70 {

void ComputeForm6765(Machine& m);

}  // namespace taxsuite::ICOMP70
