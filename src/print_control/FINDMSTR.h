// Finding a form of the forms master list by its print code.
#pragma once

#include <cstdint>
#include <string>

#include "shared/Machine.h"

namespace taxsuite::FINDMSTR {

// Trims the trailing blanks off `code` (the caller's variable keeps the trimmed text) and gives the first
// index from 1 to the upper bound of PrintQueue whose print code, trailing blanks trimmed, equals it; 0 when
// none does (callers must not use 0 as an index).
int16_t FindFormEntry(Machine& m, std::string& code);

}  // namespace taxsuite::FINDMSTR
