// A number with leading zeros to a width.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/Currency.h"

namespace taxsuite::ZFILL {

// The number's decimal text (no sign position, no trailing zeros of a fraction) padded on the left with "0"
// to width characters, or its rightmost width characters when longer: ZFILL(1995, 2) is "95".
std::string ZFILL(rt::Currency number, int16_t width);

}  // namespace taxsuite::ZFILL
