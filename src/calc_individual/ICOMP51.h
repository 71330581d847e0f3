// Reduces a list of amounts to a limit, in list order.
#pragma once

#include "runtime/Currency.h"
#include "runtime/DynArray.h"

namespace taxsuite::ICOMP51 {

// Elements 1 to the upper bound of amounts are reduced in place; excess is what the limit cut off.
void ReduceToLimit(rt::Currency limit, rt::DynArray<rt::Currency>& amounts, rt::Currency& excess);

}  // namespace taxsuite::ICOMP51
