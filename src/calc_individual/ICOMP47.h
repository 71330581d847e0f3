// Nontaxable ratio worksheet.
//
// The suite does not work this worksheet: no later step reads a slot of its own, and the taxable IRA
// distributions and pensions (slots 13 and 15) that total income takes in stand as the return gives them.
// RatioSwitchA and RatioSwitchB, which select the worksheet's alternative routine, are not used.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP47 {

void ComputeNontaxableRatio(Machine& m);

}  // namespace taxsuite::ICOMP47
