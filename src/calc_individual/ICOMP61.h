// Capital gain tax worksheet: the 28 percent maximum rate.
#pragma once

#include <cstdint>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::ICOMP61 {

void ComputeCapitalGainTax(Machine& m);

// The floors of the 31 and 28 percent brackets of a FilingStatus code.
struct BracketFloors {
  rt::Currency rate31;
  rt::Currency rate28;
};
BracketFloors RegularFloors(int16_t status);

// Lines 5 to 13 of the worksheet for a taxable income and the gain taxed at 28 percent (line 4). Leaves
// TaxMethod as the regular tax on the whole income set it.
struct Worksheet {
  rt::Currency line5, line7, line8, line9, line10, line11, line12, line13;
};
Worksheet FillWorksheet(Machine& m, int16_t status, rt::Currency income, rt::Currency gain,
                        rt::Currency floor28);

}  // namespace taxsuite::ICOMP61
