// The required-forms rules every return type shares, and the tick test of the forms list.
#pragma once

#include <cstdint>
#include <string>

#include "shared/Machine.h"

namespace taxsuite::RequiredFormsCommon {

// Runs the shared rule of the code ("Z1", "Z2", "BILLING", "TRANS", "NOTES", "SUPPLE") and answers true,
// or answers false for a code of the type's own rules. A rule whose tests fail leaves `required`.
bool ApplyCommonRule(Machine& m, const std::string& code, int16_t& required);

// Is some entry of TickedForms, form line characters 5 to 11 trimmed, the code and ticked?
bool IsTicked(Machine& m, const std::string& code);

}  // namespace taxsuite::RequiredFormsCommon
