// A wait of some seconds that a key cuts short.
#pragma once

#include <cstdint>

#include "shared/Machine.h"

namespace taxsuite::WAIT4KEY {

// Waits while the time of day, from the whole second it started in, has not passed that second plus
// `seconds` and no key is waiting. The key, if any, stays in the buffer.
void WaitSeconds(Machine& m, int16_t seconds);

// WaitSeconds, then the keyboard buffer emptied so the key is not passed on.
void WaitForKey(Machine& m, int16_t seconds);

}  // namespace taxsuite::WAIT4KEY
