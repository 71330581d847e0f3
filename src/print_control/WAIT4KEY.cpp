#include "print_control/WAIT4KEY.h"

#include <cmath>

#include "runtime/Clock.h"

namespace taxsuite::WAIT4KEY {

namespace {
constexpr double kSecondsPerDay = 86400;
}  // namespace

void WaitSeconds(Machine& m, int16_t seconds) {
  rt::Clock& clock = m.rt.Clock();
  const double start = std::floor(clock.SecondsSinceMidnight());
  const double end = start + seconds;
  for (;;) {
    double now = clock.SecondsSinceMidnight();
    // the time of day starts again at midnight; counted on, a wait across it still ends
    if (now < start) now += kSecondsPerDay;
    if (now > end || m.rt.Keyboard().KeyWaiting()) return;
    clock.Sleep(rt::FakeClock::kTick);
  }
}

void WaitForKey(Machine& m, int16_t seconds) {
  WaitSeconds(m, seconds);
  m.rt.Keyboard().EmptyBuffer();
}

}  // namespace taxsuite::WAIT4KEY
