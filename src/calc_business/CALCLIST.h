// Totals of a federal itemised list, walked along its chain.
#pragma once

#include <cstdint>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::CALCLIST {

// count = the entries whose description and first amount are both filled; total = the sum of the values of
// the first amount (column 1) or of the second (any other column) of every entry, filled or not.
void TotalListEntries(Machine& m, int16_t list, int16_t column, int16_t& count, rt::Currency& total);

// The total of the first amounts.
rt::Currency ListTotal(Machine& m, int16_t list);

}  // namespace taxsuite::CALCLIST
