/*
 * Supplies time and date from two sources behind one interface: the system clocks, and a simulated
 * clock that moves only when it is read or advanced. System readings of time and date share one
 * local-time helper. The simulated clock keeps a time of day that wraps at midnight, a date that
 * moves with it and an elapsed total that does not wrap.
 */
#include "runtime/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>

namespace taxsuite::rt {

namespace {
std::tm LocalNow(double* fraction) {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  if (fraction != nullptr) {
    auto sub = now - std::chrono::system_clock::from_time_t(t);
    *fraction = std::chrono::duration<double>(sub).count();
  }
  std::tm tm{};
  // localtime_r fills the caller's struct, where localtime would share one static buffer.
  localtime_r(&t, &tm);
  return tm;
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

void NextDay(Date& d) {
  if (++d.day > DaysInMonth(d.year, d.month)) {
    d.day = 1;
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  }
}

constexpr double kSecondsPerDay = 86400;
}  // namespace

double SystemClock::SecondsSinceMidnight() {
  double fraction = 0;
  std::tm tm = LocalNow(&fraction);
  return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + fraction;
}

Date SystemClock::Today() {
  std::tm tm = LocalNow(nullptr);
  return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

double SystemClock::Monotonic() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SystemClock::Sleep(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

FakeClock::FakeClock(Date today, double secondsSinceMidnight, double step)
    : today_(today), time_(secondsSinceMidnight), step_(step) {}

void FakeClock::Advance(double seconds) {
  if (seconds <= 0) return;
  elapsed_ += seconds;
  time_ += seconds;
  // A loop, since one step may span several days: 200000 s from midnight leaves 27200 and moves
  // the date twice.
  while (time_ >= kSecondsPerDay) {
    time_ -= kSecondsPerDay;
    NextDay(today_);
  }
}

double FakeClock::SecondsSinceMidnight() {
  // The reading is taken before the step, so the first one returns exactly the starting time.
  double t = time_;
  Advance(step_);
  return t;
}

Date FakeClock::Today() {
  return today_;
}

double FakeClock::Monotonic() {
  double t = elapsed_;
  Advance(step_);
  return t;
}

std::string DateText(const Date& d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month % 100, d.day % 100, d.year % 10000);
  return buf;
}

std::string TimeText(double secondsSinceMidnight) {
  long s = static_cast<long>(std::floor(secondsSinceMidnight));
  // The second remainder brings negative times into range: -1 becomes 86399, shown as 23:59:59.
  s = ((s % 86400) + 86400) % 86400;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

}  // namespace taxsuite::rt
