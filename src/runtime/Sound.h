// The PC speaker: tones recorded in tests, the terminal bell live, or nothing.
#pragma once

#include <vector>

namespace taxsuite::rt {

class Sound {
 public:
  virtual ~Sound() = default;
  // SOUND: a tone of `hertz` for `ticks` timer ticks (18.2 a second).
  virtual void Tone(double hertz, double ticks) = 0;
  // BEEP.
  virtual void Bell() = 0;
};

class SilentSound : public Sound {
 public:
  void Tone(double, double) override {}
  void Bell() override {}
};

// Keeps every tone, for tests.
class RecordingSound : public Sound {
 public:
  struct Event {
    double hertz = 0;
    double ticks = 0;
    bool bell = false;
    friend bool operator==(const Event&, const Event&) = default;
  };
  void Tone(double hertz, double ticks) override { events_.push_back({hertz, ticks, false}); }
  void Bell() override { events_.push_back({0, 0, true}); }
  const std::vector<Event>& Events() const { return events_; }

 private:
  std::vector<Event> events_;
};

}  // namespace taxsuite::rt
