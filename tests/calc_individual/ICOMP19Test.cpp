#include <gtest/gtest.h>

#include <array>
#include <string>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP19.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Amount;

class Form4797 : public test::IndividualReturnTest {
 protected:
  // A net section 1231 gain of 5,000: a loss of 1,000 added to Part I, gains of 6,000.
  void NetGainOf5000() {
    A(1046) = Amount("1000");
    A(1024) = Amount("6000");
  }
  // Fields 946 to 950 take the five years in the order the running balance reads them. Blank text
  // and "ERR" count as no loss.
  void PriorYears(const std::array<const char*, 5>& years) {
    for (int i = 0; i < 5; ++i) SetC(946 + i, years[static_cast<std::size_t>(i)]);
  }
  void Run() { ICOMP19::ComputeForm4797Individual(M()); }
};

TEST_F(Form4797, LookbackOfTheFivePriorYears) {
  struct Case {
    std::array<const char*, 5> years;
    const char* lookback;    // 1031
    const char* gain;        // 1032
    // Not a copy of 1032: with no lookback the full 5,000 arrives here while 1032 stays 0.
    const char* toSchD;      // 262
    const char* recaptured;  // 1036, ordinary
  };
  // From the first loss on, a year's amount is added to a balance that goes back to 0 when it
  // turns positive; the final shortfall is the lookback. A 7,000 lookback recaptures only the
  // 5,000 of gain there is.
  const Case kCases[] = {
      // -4,000, -3,000, -3,000, +1,500: set back to 0, nothing nonrecaptured.
      {{"0", "-4000", "1000", "0", "4500"}, "0", "0", "5000", "0"},
      // -4,000, -3,000, -3,000, -3,000, -500.
      {{"-4000", "1000", "0", "0", "2500"}, "500", "4500", "4500", "500"},
      {{"", "", "-7000", "", ""}, "7000", "0", "0", "5000"},
      {{"", "-2000", "", "", ""}, "2000", "3000", "3000", "2000"},
      {{"3000", "2000", "", "", "ERR"}, "0", "0", "5000", "0"},
      // Gains before the first loss do not count; after a reset a later loss starts again: -2,500, -2,000.
      {{"4000", "-1000", "3000", "-2500", "500"}, "2000", "3000", "3000", "2000"},
  };
  for (const Case& c : kCases) {
    // Needed for each case: a case without lookback does not write 1031 and 1032, so the fifth
    // would find the 2,000 and 3,000 of the fourth.
    Fresh();
    NetGainOf5000();
    PriorYears(c.years);
    Run();
    const std::string in =
        std::string(c.years[0]) + "," + c.years[1] + "," + c.years[2] + "," + c.years[3] + "," + c.years[4];
    EXPECT_EQ(A(1030), Amount("5000")) << in;
    EXPECT_EQ(A(1035), Amount("0")) << in;
    EXPECT_EQ(A(1031), Amount(c.lookback)) << in << " got " << rt::Str(A(1031));
    EXPECT_EQ(A(1032), Amount(c.gain)) << in << " got " << rt::Str(A(1032));
    EXPECT_EQ(A(262), Amount(c.toSchD)) << in << " got " << rt::Str(A(262));
    EXPECT_EQ(A(1036), Amount(c.recaptured)) << in << " got " << rt::Str(A(1036));
    // Nothing else is ordinary: the recaptured gain is the whole result, halved.
    EXPECT_EQ(A(1045), Amount(c.recaptured)) << in;
    EXPECT_EQ(P(126) + P(127), Amount(c.recaptured)) << in;
  }
}

TEST_F(Form4797, WithoutNonrecapturedLossTheLookbackSlotsStandAsLeft) {
  NetGainOf5000();
  A(1031) = Amount("11");
  A(1032) = Amount("22");
  A(1036) = Amount("250");
  Run();
  EXPECT_EQ(A(262), Amount("5000"));
  EXPECT_EQ(A(1031), Amount("11"));
  EXPECT_EQ(A(1032), Amount("22"));
  // 1042 takes the 250 that stands in 1036.
  EXPECT_EQ(A(1045), Amount("250"));
  EXPECT_EQ(P(126), Amount("125"));
}

TEST_F(Form4797, NetLossGoesToTheOrdinaryPartAndPartlyToScheduleA) {
  // Part I: 1023 = 3,000 + 0 - |-500| = 2,500 against a gain of 1,000 in 1025: net loss 1,500.
  A(1046) = Amount("3000");
  A(1794) = Amount("-500");
  A(1025) = Amount("1000");
  // A leftover that has to be replaced by 0, since a net loss passes no gain to Schedule D.
  A(262) = Amount("999");
  A(1003) = Amount("800");
  A(1015) = Amount("400");
  Run();
  EXPECT_EQ(A(1023), Amount("2500"));
  EXPECT_EQ(A(1028), Amount("2500"));
  EXPECT_EQ(A(1029), Amount("1000"));
  EXPECT_EQ(A(1030), Amount("-1500"));
  EXPECT_EQ(A(1035), Amount("1500"));
  EXPECT_EQ(A(262), Amount("0"));
  EXPECT_EQ(A(1041), Amount("1500"));
  EXPECT_EQ(A(1043), Amount("-1500"));
  // Schedule A takes the lesser of the loss and 800 + 400.
  EXPECT_EQ(A(1044), Amount("1200"));
  // The 1,200 given to Schedule A is added back to the -1,500, so it is not deducted twice.
  EXPECT_EQ(A(1045), Amount("-300"));
  EXPECT_EQ(P(126), Amount("-150"));
  EXPECT_EQ(P(127), Amount("-150"));

  // Amounts that round to 0 dollars give Schedule A nothing.
  Fresh();
  A(1046) = Amount("3000");
  A(1025) = Amount("1000");
  // The sum 0.7 would round to 1, so the expected 0 tells rounding the amounts singly from
  // rounding their sum.
  A(1003) = Amount("0.4");
  A(1015) = Amount("0.3");
  Run();
  EXPECT_EQ(A(1035), Amount("2000"));
  EXPECT_EQ(A(1044), Amount("0"));
  EXPECT_EQ(A(1045), Amount("-2000"));
}

TEST_F(Form4797, PartTwoAdjustmentsAloneLeavePartOneAlone) {
  A(1033) = Amount("100");
  A(1047) = Amount("700");
  A(1795) = Amount("-200");
  A(1038) = Amount("50");
  A(956) = Amount("25");
  A(1034) = Amount("1000");
  A(1037) = Amount("10");
  A(957) = Amount("5");
  SetC(951, "300");
  A(1028) = Amount("77");
  A(1030) = Amount("88");
  Run();
  // 100 + 700 - 200 = 600; with 50 and 25 the losses are 675. The gains are 1,000 + 10 + 5 + 300 =
  // 1,315, leaving 640.
  EXPECT_EQ(A(1033), Amount("600"));
  EXPECT_EQ(A(1041), Amount("675"));
  EXPECT_EQ(A(1042), Amount("1315"));
  EXPECT_EQ(A(1043), Amount("640"));
  EXPECT_EQ(A(1045), Amount("640"));
  EXPECT_EQ(A(1028), Amount("77"));
  EXPECT_EQ(A(1030), Amount("88"));
}

TEST_F(Form4797, TheOrdinaryResultIsHalvedWhateverTheStatus) {
  struct Case {
    int status;
    const char* result;
    const char* taxpayer;
    const char* spouse;
  };
  // The first half is rounded to a dollar, with .5 going up even below zero (-50.5 becomes -50),
  // and the spouse takes the rest, so the two add up to the result exactly.
  const Case kCases[] = {
      {1, "101", "51", "50"}, {2, "101", "51", "50"}, {3, "-101", "-50", "-51"}, {2, "1.5", "1", "0.5"}};
  for (const Case& c : kCases) {
    Fresh();
    M().cb.FilingStatus = static_cast<int16_t>(c.status);
    A(1045) = Amount(c.result);  // as the earlier stage left it: no adjustment, nothing recomputed
    A(1041) = Amount("9");
    Run();
    EXPECT_EQ(A(1041), Amount("9")) << c.result;
    EXPECT_EQ(P(126), Amount(c.taxpayer)) << c.result << " got " << rt::Str(P(126));
    EXPECT_EQ(P(127), Amount(c.spouse)) << c.result << " got " << rt::Str(P(127));
  }
}

}  // namespace
}  // namespace taxsuite
