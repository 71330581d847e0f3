// Whether an activity of the depreciation list data file has depreciation: one test for the Form 4562 copies,
// the depreciation reports, print control's copies and the required-forms rules, so that they never count a
// different set of copies.
#pragma once

#include "shared/Machine.h"
#include "shared/SharedCommon.h"

namespace taxsuite::DepreciationActivity {

// Partnership ('P'): AmountsArray 9 or 389 is not 0; S corporation ('S'): 10 or 682. Any other return type
// has no activity of kind "A".
bool TradeOrBusinessQualifies(const SharedCommon& cb, char returnType);

// The partnership's farming (kind "B"): field D223 is not 0 and flag A76 is "Y".
bool FarmingQualifies(const Machine& m);

// A rental property whose record is unpacked into the fields: partnership ('P', kind "C") D466 not 0 and A105
// "Y"; S corporation ('S', kind "B") D462 not 0 and A91 "Y".
bool RentalQualifies(const Machine& m, char returnType);

}  // namespace taxsuite::DepreciationActivity
