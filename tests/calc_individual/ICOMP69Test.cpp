/*
 * Checks how the mortgage interest credit is limited and how the unused part carries forward. The
 * available credit is held first to the tax less other credits, then, when a minimum-tax test
 * applies, to the room above the tentative minimum tax. Slot 921 receives the allowed credit, and
 * slots 922 to 929 receive the carryforward figures if part of the credit is left over. An entered
 * credit takes the place of the limited one but still leads to the carryforward.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP69.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Amount;

class MortgageCreditLimit : public test::IndividualReturnTest {
 protected:
  // A current-year credit of 1,000 with carryforwards of 300, 200 and 100: 1,600 available.
  void WithCarryforwards() {
    M().cb.FilingStatus = 1;
    A(916) = Amount("1000");
    SetC(1575, "300");
    SetC(1576, "200");
    SetC(1577, "100");
  }
  void Run() { ICOMP69::LimitForm8396Credit(M()); }
  // The list is read by position for slots 922 to 929, so it must hold eight amounts; a shorter
  // one would be read past its end.
  void ExpectCarryforward(const char* what, const std::vector<const char*>& slots922to929) {
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(A(922 + i), Amount(slots922to929[i])) << what << ": slot " << 922 + i << " expected "
                                                      << slots922to929[i] << ", got " << rt::Str(A(922 + i));
    }
  }
};

TEST_F(MortgageCreditLimit, TaxLessCreditsLimitsTheCreditAndTheRestCarriesForward) {
  WithCarryforwards();
  A(52) = Amount("1500");
  A(53) = Amount("200");
  A(54) = Amount("100");
  A(22) = Amount("30000");
  Run();
  EXPECT_EQ(A(917), Amount("1600"));
  EXPECT_EQ(A(918), Amount("1500"));
  EXPECT_EQ(A(919), Amount("300"));
  // 1,500 - 300 of other credits leaves 1,200 for a credit of 1,600, so 400 is unused and the
  // carryforward slots are filled.
  EXPECT_EQ(A(920), Amount("1200"));
  EXPECT_EQ(A(921), Amount("1200"));
  EXPECT_EQ(A(3859), Amount("1200"));
  EXPECT_EQ(A(3862), Amount("0")) << "30,000 is below the exemption: no minimum-tax test";
  EXPECT_EQ(A(3863), Amount("0"));
  // 922 = 300 + 1,000; 924 = 1,300; 925 = 300; 926 = 100; 927 = 200; 928 = 200; 929 = 0
  ExpectCarryforward("tax less credits", {"1300", "1600", "1300", "300", "100", "200", "200", "0"});
}

TEST_F(MortgageCreditLimit, NoRoomAboveTheTentativeMinimumTaxAllowsNoCredit) {
  WithCarryforwards();
  A(52) = Amount("5000");
  // Slot 8 brings on the minimum-tax test here, although no income is set in slot 22. The room,
  // 5,000 - 6,000, is held at 0.
  A(8) = Amount("1");
  A(1337) = Amount("6000");
  Run();
  EXPECT_EQ(A(3863), Amount("5000"));
  EXPECT_EQ(A(3866), Amount("6000"));
  EXPECT_EQ(A(3867), Amount("0"));
  EXPECT_EQ(A(3868), Amount("0"));
  EXPECT_EQ(A(921), Amount("0")) << "the tax less credits does not exceed the tentative minimum tax";
  ExpectCarryforward("no room", {"1300", "1600", "1300", "300", "100", "200", "200", "1000"});

  // Some room: 5,000 - 4,500 = 500.
  A(1337) = Amount("4500");
  Run();
  EXPECT_EQ(A(921), Amount("500"));
  // In the cases here slot 929 is the current credit of 1,000 less the allowed credit, not below
  // 0: 1,000 - 500 = 500. The seven slots before it do not move with the allowed credit.
  ExpectCarryforward("room of 500", {"1300", "1600", "1300", "300", "100", "200", "200", "500"});
}

TEST_F(MortgageCreditLimit, CreditNotReducedLeavesNoCarryforward) {
  WithCarryforwards();
  A(52) = Amount("5000");
  A(22) = Amount("30000");
  Run();
  EXPECT_EQ(A(921), Amount("1600"));
  ExpectCarryforward("whole credit", {"0", "0", "0", "0", "0", "0", "0", "0"});
}

TEST_F(MortgageCreditLimit, EnteredCreditSkipsTheMinimumTaxTestButStillCarriesForward) {
  WithCarryforwards();
  A(52) = Amount("5000");
  A(8) = Amount("1");
  A(1337) = Amount("99999");
  // The minimum-tax test would allow nothing against 99,999, so a credit of 700 shows that it was
  // skipped, as do the zeros in slots 3859 and 3866.
  SetC(155, "700");
  Run();
  EXPECT_EQ(A(921), Amount("700"));
  EXPECT_EQ(A(3859), Amount("0"));
  EXPECT_EQ(A(3866), Amount("0"));
  ExpectCarryforward("entered 700", {"1300", "1600", "1300", "300", "100", "200", "200", "300"});
}

struct ThresholdCase {
  const char* what;
  int16_t status;
  const char* income;  // slot 22
  const char* regularTax;
  const char* tentativeMinimumTax;
  const char* allowed;
};

// An allowed 1,600 means the credit passed whole; 1,000 means the minimum-tax test cut it. Income
// exactly at the start counts as below it. For a single filer at 112,500 the rough figure is
// (112,500 - 33,750) x 0.26 = 20,475, which leaves 19,525 of tax, ample for the credit.
const ThresholdCase kThresholds[] = {
    // 150,000 - 45,000 = 105,000 x 0.26 = 27,300; 40,000 - 27,300 = 12,700 covers the 1,600: no test
    {"joint at the start", 2, "150000", "40000", "39000", "1600"},
    {"joint one cent above: 40,000 - 39,000", 2, "150000.01", "40000", "39000", "1000"},
    {"widow(er) at the start", 5, "150000", "40000", "39000", "1600"},
    {"separate at 75,000", 3, "75000", "40000", "39000", "1600"},
    {"separate above 75,000", 3, "75000.01", "40000", "39000", "1000"},
    {"single at 112,500", 1, "112500", "40000", "39000", "1600"},
    {"single above 112,500", 1, "112500.01", "40000", "39000", "1000"},
    // 100,000 - 33,750 = 66,250 x 0.26 = 17,225; 18,000 - 17,225 = 775 < 1,600: the test, 18,000 - 17,000
    {"rough test short of the credit", 1, "100000", "18000", "17000", "1000"},
};

TEST_F(MortgageCreditLimit, StartOfThePhaseOutByStatus) {
  for (const ThresholdCase& c : kThresholds) {
    Fresh();
    M().cb.FilingStatus = c.status;
    A(916) = Amount("1600");
    A(22) = Amount(c.income);
    A(52) = Amount(c.regularTax);
    A(1337) = Amount(c.tentativeMinimumTax);
    Run();
    EXPECT_EQ(A(921), Amount(c.allowed)) << c.what << ": got " << rt::Str(A(921));
  }
}

TEST_F(MortgageCreditLimit, RunningAgainGivesTheSameAmounts) {
  WithCarryforwards();
  A(52) = Amount("5000");
  A(8) = Amount("1");
  A(1337) = Amount("4500");
  Run();
  std::vector<rt::Currency> first;
  // The first results are kept from slot 917 on, so the index is the slot less 917. A second run
  // that added to its earlier results instead of replacing them would differ.
  for (int slot = 917; slot <= 929; ++slot) first.push_back(A(slot));
  Run();
  for (int slot = 917; slot <= 929; ++slot) EXPECT_EQ(A(slot), first[static_cast<std::size_t>(slot - 917)]);
}

}  // namespace
}  // namespace taxsuite
