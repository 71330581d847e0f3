// The 1995 regular income tax: tax table and rate schedules X, Y-1, Y-2 and Z.
#pragma once

#include <cstdint>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::CALCTAX {

// Tax on income for a FilingStatus code; records in TaxMethod whether the table or a schedule gave it.
void ComputeRegularTax(Machine& m, int16_t status, rt::Currency income, rt::Currency& tax);

}  // namespace taxsuite::CALCTAX
