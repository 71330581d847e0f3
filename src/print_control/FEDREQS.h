// Which forms the S-corporation return needs.
#pragma once

#include <cstdint>
#include <string>

#include "shared/Machine.h"

namespace taxsuite::FEDREQS {

// Sets `required` to -1 (or, for "4562" and "TDF", raises it by a count) when the return needs the form of
// the print code, to 0 for some rules when it does not; a code without a rule leaves it.
void RequiredFormsS(Machine& m, const std::string& code, int16_t& required);

}  // namespace taxsuite::FEDREQS
