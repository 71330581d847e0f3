/*
 * Checks ICOMP20::ComputeScheduleD directly on planted slots. Adjustments join the short-term and
 * long-term entries, the nets 247 and 265 meet in 270, and 271 takes the loss allowed. The
 * persons' amounts P(124) and P(125) get shares of their own and a separate 3,000 limit, so they
 * need not agree with 271. Slots serve as both input and output, so the case tables begin each
 * case with Fresh, and marks such as 42, 66 and 77 show what a run left alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP20.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Amount;

class ScheduleD : public test::IndividualReturnTest {
 protected:
  void Run() { ICOMP20::ComputeScheduleD(M()); }
  void Status(int status) { M().cb.FilingStatus = static_cast<int16_t>(status); }
};

TEST_F(ScheduleD, AdjustmentsBecomeFurtherEntriesAndTheirSharesMoveTheNet) {
  Status(2);
  A(266) = Amount("3");  // three short-term entries already: the next goes to the later entries
  A(233) = Amount("1000");
  A(234) = Amount("800");
  SetD(322, "200");
  // 1790 adds a loss and 1792 takes some of it back. They count as two entries, which is why 266
  // goes from 3 to 5 although 236 shows one net amount.
  A(1790) = Amount("400");
  A(1792) = Amount("100");
  A(3881) = Amount("300");  // short-term bases: 75 and 25 percent
  A(3883) = Amount("100");
  A(267) = Amount("1");
  A(249) = Amount("500");
  A(250) = Amount("2000");
  A(1791) = Amount("600");  // long-term bases both 0: halved
  A(271) = Amount("42");
  // These amounts are moved only by the shares of the adjustments; the carryover of 200 and the
  // entries already listed do not change them.
  P(124) = Amount("1000");
  P(125) = Amount("500");
  Run();
  EXPECT_EQ(A(266), Amount("5"));
  EXPECT_EQ(A(233), Amount("1000"));
  EXPECT_EQ(A(236), Amount("300")) << "+400 - 100";
  EXPECT_EQ(A(245), Amount("1500")) << "1,000 + 300 + carryover 200";
  EXPECT_EQ(A(246), Amount("800"));
  // Gains less losses: 800 - 1,500 = -700 here and 2,000 - 1,100 = 900 in 265, together the 200 of
  // 270.
  EXPECT_EQ(A(247), Amount("-700"));
  EXPECT_EQ(A(267), Amount("2"));
  EXPECT_EQ(A(249), Amount("1100"));
  EXPECT_EQ(A(263), Amount("1100"));
  EXPECT_EQ(A(264), Amount("2000"));
  EXPECT_EQ(A(265), Amount("900"));
  EXPECT_EQ(A(270), Amount("200"));
  EXPECT_EQ(A(271), Amount("42")) << "a net gain leaves the loss allowed as it was";
  // 1,000 - 300 + 75 - 300 and 500 - 100 + 25 - 300.
  EXPECT_EQ(P(124), Amount("475"));
  EXPECT_EQ(P(125), Amount("125"));
}

TEST_F(ScheduleD, CapitalLossLimitAndThePersonLimit) {
  struct Case {
    int status;
    // Entered as a positive amount; it comes out negative in 270 and positive again, after the
    // limit, in 271.
    const char* loss;  // one short-term adjustment entry
    const char* allowed;
    const char* taxpayer;
    const char* spouse;
  };
  const Case kCases[] = {
      {1, "10000", "3000", "-3000", "0"},
      // Separate: 1,500 allowed, but each person's share is still held to 3,000.
      {3, "10000", "1500", "-3000", "0"},
      {3, "1000", "1000", "-1000", "0"},
      // Joint, bases 3,000 and 1,000: shares -7,500 and -2,500, held to 3,000 in proportion.
      {2, "10000", "3000", "-2250", "-750"},
      {2, "2000", "2000", "-1500", "-500"},
  };
  for (const Case& c : kCases) {
    Fresh();
    Status(c.status);
    A(1790) = Amount(c.loss);
    // The bases stand in every case but divide the loss only under status 2; under 1 and 3 the
    // taxpayer bears all of it.
    A(3881) = Amount("3000");
    A(3883) = Amount("1000");
    // With no earlier entries in 266 the loss lands in 233, not in 236 as it does after three
    // entries.
    Run();
    const std::string in = "status " + std::to_string(c.status) + " loss " + c.loss;
    EXPECT_EQ(A(233), Amount(c.loss)) << in;
    EXPECT_EQ(A(270), -Amount(c.loss)) << in;
    EXPECT_EQ(A(271), Amount(c.allowed)) << in << " got " << rt::Str(A(271));
    EXPECT_EQ(P(124), Amount(c.taxpayer)) << in << " got " << rt::Str(P(124));
    EXPECT_EQ(P(125), Amount(c.spouse)) << in << " got " << rt::Str(P(125));
  }
}

TEST_F(ScheduleD, PersonLimitOnTheSharesAlone) {
  struct Case {
    const char* taxpayer;
    const char* spouse;
    const char* taxpayerAfter;
    const char* spouseAfter;
  };
  // The limit applies to the two shares together. -4,000 and -2,000 make -6,000, so the taxpayer
  // keeps 4,000 / 6,000 of 3,000, which is 2,000, and the spouse the other 1,000. A total of
  // -2,500 is within the limit and stays.
  const Case kCases[] = {
      {"-4000", "-2000", "-2000", "-1000"},
      {"-5000", "0", "-3000", "0"},
      {"0", "-4500", "0", "-3000"},
      {"-1000", "-1500", "-1000", "-1500"},
      {"5000", "-1000", "5000", "-1000"},
      // 1 / 4,001 of 3,000 is 0.75: rounded to 1.
      {"-1", "-4000", "-1", "-2999"},
      // Cents that round to no dollar leave the other person alone at the limit.
      {"0.4", "-5000", "0.4", "-3000"},
      // A gain and a larger loss share the 3,000 by the gain's part of the total, as the lines order it.
      {"2000", "-6000", "-1500", "-1500"},
  };
  for (const Case& c : kCases) {
    Fresh();
    Status(2);
    P(124) = Amount(c.taxpayer);
    P(125) = Amount(c.spouse);
    A(270) = Amount("77");
    Run();
    const std::string in = std::string(c.taxpayer) + " / " + c.spouse;
    EXPECT_EQ(P(124), Amount(c.taxpayerAfter)) << in << " got " << rt::Str(P(124));
    EXPECT_EQ(P(125), Amount(c.spouseAfter)) << in << " got " << rt::Str(P(125));
    EXPECT_EQ(A(270), Amount("77")) << in << ": no trigger, no netting";
  }
}

TEST_F(ScheduleD, FormFourSevenNinetySevenGainJoinsTheLongTermList) {
  struct Case {
    int status;
    const char* otherForms;  // 1769: counted only when not negative
    const char* gain;        // 256
    const char* taxpayer;
    const char* spouse;
  };
  // 5,000 + 100 + 50 + 1 = 5,151; the -300 is left out, while the 200 raises the sum to 5,351.
  // Under status 2 the odd dollar goes to the taxpayer.
  const Case kCases[] = {
      {2, "-300", "5151", "2576", "2575"},
      {2, "200", "5351", "2676", "2675"},
      {1, "200", "5351", "5351", "0"},
  };
  for (const Case& c : kCases) {
    Fresh();
    Status(c.status);
    A(1046) = Amount("1");
    // The slot in which ICOMP19 leaves the Form 4797 gain, set here by hand in place of that
    // stage.
    A(262) = Amount("5000");
    A(257) = Amount("100");
    A(742) = Amount("50");
    A(744) = Amount("1");
    A(1769) = Amount(c.otherForms);
    // This short-term net is not worked out again but still enters 270: 5,151 - 1,000 = 4,151.
    A(247) = Amount("-1000");
    A(245) = Amount("66");
    Run();
    const std::string in = "status " + std::to_string(c.status) + " 1769 " + c.otherForms;
    EXPECT_EQ(A(256), Amount(c.gain)) << in << " got " << rt::Str(A(256));
    EXPECT_EQ(A(264), Amount(c.gain)) << in;
    EXPECT_EQ(A(265), Amount(c.gain)) << in;
    EXPECT_EQ(A(245), Amount("66")) << in << ": the short-term totals are not marked";
    EXPECT_EQ(A(270), Amount(c.gain) - Amount("1000")) << in;
    EXPECT_EQ(P(124), Amount(c.taxpayer)) << in << " got " << rt::Str(P(124));
    EXPECT_EQ(P(125), Amount(c.spouse)) << in << " got " << rt::Str(P(125));
  }
}

TEST_F(ScheduleD, WithoutTriggersTheLongTermGainIsStillShared) {
  Status(2);
  A(256) = Amount("1001");
  // An appended adjustment would raise this count, so the unchanged 2 shows that none was made.
  A(266) = Amount("2");
  A(1775) = Amount("0");
  // The share is added to what stands here, not stored over it, so the starting amount matters: a
  // second run on the same block would add the 501 again.
  P(124) = Amount("-100");
  Run();
  EXPECT_EQ(P(124), Amount("401")) << "-100 + 501";
  EXPECT_EQ(P(125), Amount("500"));
  EXPECT_EQ(A(266), Amount("2"));
  EXPECT_EQ(A(256), Amount("1001"));
}

}  // namespace
}  // namespace taxsuite
