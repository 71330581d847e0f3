// The clock: time of day, today's date and a monotonic clock for waits; injectable, so tests are instant.
#pragma once

#include <string>

namespace taxsuite::rt {

struct Date {
  int year = 1996;
  int month = 1;
  int day = 1;
  friend bool operator==(const Date&, const Date&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // TIMER: seconds since midnight, with the fraction.
  virtual double SecondsSinceMidnight() = 0;
  virtual Date Today() = 0;
  // Seconds from some fixed start; never goes back.
  virtual double Monotonic() = 0;
  virtual void Sleep(double seconds) = 0;
};

// The machine's local time.
class SystemClock : public Clock {
 public:
  double SecondsSinceMidnight() override;
  Date Today() override;
  double Monotonic() override;
  void Sleep(double seconds) override;
};

// A clock for tests: starts at a set date and time and moves only when the program waits (Sleep) and, by a
// small step, each time it is read, so a loop that polls the time of day ends.
class FakeClock : public Clock {
 public:
  static constexpr double kTick = 1 / 18.2;  // the PC's timer tick

  explicit FakeClock(Date today = {1996, 3, 15}, double secondsSinceMidnight = 9 * 3600.0,
                     double step = kTick);
  double SecondsSinceMidnight() override;
  Date Today() override;
  double Monotonic() override;
  void Sleep(double seconds) override { Advance(seconds); }

  // Moves the clock on (over midnight into the next day).
  void Advance(double seconds);
  void SetStep(double step) { step_ = step; }
  // Seconds the clock has moved since it started.
  double Elapsed() const { return elapsed_; }

 private:
  Date today_;
  double time_;
  double step_;
  double elapsed_ = 0;
};

// DATE$ ("MM-DD-YYYY") and TIME$ ("HH:MM:SS") of the run-time.
std::string DateText(const Date& d);
std::string TimeText(double secondsSinceMidnight);

}  // namespace taxsuite::rt
