// Form 6251 up to the tentative minimum tax.
#pragma once

#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::ICOMP64 {

void ComputeForm6251(Machine& m);

// One record of the depreciation list data file: its fields 189 (an amount), 190 (the minimum-tax
// depreciation adjustment) and 191 (the activity; "PASS" in it marks a passive one), as texts.
void AddDepreciationRecord(Machine& m, std::string_view amount, std::string_view adjustment,
                           std::string_view activity);

}  // namespace taxsuite::ICOMP64
