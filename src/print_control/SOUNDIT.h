// The two tones of the print library.
#pragma once

#include <cstdint>

#include "shared/Machine.h"

namespace taxsuite::SOUNDIT {

// Kind 1: 1000 Hz for one timer tick; any other kind: 500 Hz for two ticks.
void Beep(Machine& m, int16_t kind);

}  // namespace taxsuite::SOUNDIT
