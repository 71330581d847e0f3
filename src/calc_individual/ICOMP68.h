// Form 6251 final lines: the alternative minimum tax.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP68 {

void FinishForm6251(Machine& m);

}  // namespace taxsuite::ICOMP68
