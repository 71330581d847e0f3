/*
 * Pins down the simulated clock that stands in for real time, and the date and time texts. Each
 * reading of the seconds returns the current time first and moves the clock on afterwards.
 */
#include <gtest/gtest.h>

#include "runtime/Clock.h"

namespace taxsuite::rt {
namespace {

TEST(FakeClock, MovesWhenTheProgramWaitsOrReadsIt) {
  FakeClock c(Date{1995, 12, 31}, 86399.0, 0.5);
  EXPECT_EQ(c.SecondsSinceMidnight(), 86399.0);
  EXPECT_EQ(c.SecondsSinceMidnight(), 86399.5) << "each reading moves it a step, so polling loops end";
  EXPECT_EQ(c.Today(), (Date{1996, 1, 1})) << "over midnight";
  c.Sleep(1.0);
  EXPECT_DOUBLE_EQ(c.SecondsSinceMidnight(), 1.0);
  // Three readings of 0.5 and a sleep of 1.0; asking for the date costs no time.
  EXPECT_DOUBLE_EQ(c.Elapsed(), 2.5);

  FakeClock leap(Date{1996, 2, 28}, 0, 0);
  leap.Advance(86400);
  EXPECT_EQ(leap.Today(), (Date{1996, 2, 29}));
  leap.Advance(86400);
  EXPECT_EQ(leap.Today(), (Date{1996, 3, 1}));
}

TEST(FakeClock, APollingWaitEnds) {
  FakeClock c;
  const double start = c.SecondsSinceMidnight();
  // The limit of 1000 ends the loop even if the clock stood still.
  int polls = 0;
  while (c.SecondsSinceMidnight() <= start + 3 && polls < 1000) ++polls;
  EXPECT_LT(polls, 1000);
  EXPECT_GT(polls, 3 * 18 - 2) << "about eighteen timer ticks a second";
}

TEST(ClockText, DateAndTimeAsTheRunTimeWritesThem) {
  EXPECT_EQ(DateText(Date{1996, 3, 5}), "03-05-1996");
  // Fractions are cut off, since rounding 86399.99 would give 24:00:00.
  EXPECT_EQ(TimeText(9 * 3600 + 7 * 60 + 3.9), "09:07:03");
  EXPECT_EQ(TimeText(86399.99), "23:59:59");
}

}  // namespace
}  // namespace taxsuite::rt
