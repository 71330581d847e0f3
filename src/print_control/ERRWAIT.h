// A message flashed on a frame row for a few seconds.
#pragma once

#include <cstdint>
#include <string>

#include "shared/Machine.h"

namespace taxsuite::ERRWAIT {

// Beeps, shows the text centred about column 40 on the row in BoxAttr, and waits up to `seconds` (a key ends
// the wait early and comes back in `key` as INKEY$ gives it; "" when the time ran out). The text is then
// overwritten with double frame lines in LineAttr.
void TimedMessage(Machine& m, const std::string& text, int16_t row, std::string& key, int16_t seconds);

}  // namespace taxsuite::ERRWAIT
