// Care credit limited by the tentative minimum tax; the elderly credit line.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP66 {

void LimitCareCredit(Machine& m);

}  // namespace taxsuite::ICOMP66
