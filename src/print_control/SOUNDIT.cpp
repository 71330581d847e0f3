/*
 * Sounds one of two fixed tones through the machine's sound device.
 */
#include "print_control/SOUNDIT.h"

namespace taxsuite::SOUNDIT {

void Beep(Machine& m, int16_t kind) {
  if (kind == 1) {
    m.rt.Sound().Tone(1000, 1);
  } else {
    m.rt.Sound().Tone(500, 2);
  }
}

}  // namespace taxsuite::SOUNDIT
