// The care credit and elderly credit lines, together held to the tax less the tentative minimum tax.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP66 {

void LimitCareCredit(Machine& m);

}  // namespace taxsuite::ICOMP66
