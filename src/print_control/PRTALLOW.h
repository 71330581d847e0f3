// Is a form available in this release?
#pragma once

#include <cstdint>
#include <string>

#include "shared/Machine.h"

namespace taxsuite::PRTALLOW {

// -1 when the code is not a line of ReturnTypeLetter + "00Allow.dat" (or the file is missing), 0 when it is.
// A listed form with a show flag not 0 gets the "unavailable" box for 4 seconds or until a key.
int16_t FormAvailable(Machine& m, const std::string& code, const std::string& title, int16_t show);

}  // namespace taxsuite::PRTALLOW
