// Which forms the corporation return needs.
#pragma once

#include <cstdint>
#include <string>

#include "shared/Machine.h"

namespace taxsuite::FEDREQC {

// Sets `required` to -1 (or, for "TDF", raises it by a count) when the return needs the form of
// the print code, to 0 for some rules when it does not; a code without a rule leaves it.
void RequiredFormsC(Machine& m, const std::string& code, int16_t& required);

}  // namespace taxsuite::FEDREQC
