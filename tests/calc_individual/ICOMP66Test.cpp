#include <gtest/gtest.h>

#include <cstdint>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP66.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Amount;

class CareCreditLimit : public test::IndividualReturnTest {
 protected:
  void Run() { ICOMP66::LimitCareCredit(M()); }
};

struct Case {
  const char* what;
  int16_t status;
  const char* income;  // slot 22
  const char* regularTax;
  const char* tentativeMinimumTax;
  const char* credit;  // slot 661
  const char* allowed;
};

// With a tentative minimum tax above the regular tax, the full test allows nothing; the rough test lets the
// credit through whole when 26 percent of the income above the exemption leaves room for it.
const Case kCases[] = {
    // 112,500 - 33,750 = 78,750 x 0.26 = 20,475; 25,000 - 20,475 = 4,525 leaves room for 500
    {"single at the start of the phase-out: rough test", 1, "112500", "25000", "30000", "500", "500"},
    {"single one cent above: full test", 1, "112500.01", "25000", "30000", "500", "0"},
    {"head of household above 112,500", 4, "112500.01", "25000", "30000", "500", "0"},
    {"separate at 75,000: rough test", 3, "75000", "25000", "30000", "500", "500"},
    {"separate above 75,000", 3, "75000.01", "25000", "30000", "500", "0"},
    {"joint at 150,000: rough test", 2, "150000", "40000", "50000", "500", "500"},
    {"joint above 150,000", 2, "150000.01", "40000", "50000", "500", "0"},
    {"widow(er) above 150,000", 5, "150000.01", "40000", "50000", "500", "0"},
    // full test with room: 25,000 - 24,800 = 200
    {"full test with some room", 1, "120000", "25000", "24800", "500", "200"},
    // rough test fails: 100,000 - 33,750 = 66,250 x 0.26 = 17,225; 17,500 - 17,225 = 275 < 500;
    // full test: 17,500 - 17,200 = 300
    {"rough test fails, full test decides", 1, "100000", "17500", "17200", "500", "300"},
    {"income at the exemption: the whole credit", 1, "33750", "0", "30000", "500", "500"},
    // 25 x 0.26 held in single precision is just under 6.5, so the rough figure is 6 and 106 - 6 leaves room
    // for 100; with 0.26 in double precision it would be 7 and the full test would allow 50.
    {"the rate is single precision", 1, "33775", "106", "56", "100", "100"},
};

TEST_F(CareCreditLimit, RoughAndFullTestAgainstTheTentativeMinimumTax) {
  for (const Case& c : kCases) {
    Fresh();
    M().cb.FilingStatus = c.status;
    A(22) = Amount(c.income);
    A(52) = Amount(c.regularTax);
    A(1337) = Amount(c.tentativeMinimumTax);
    A(661) = Amount(c.credit);
    A(371) = Amount("77");
    Run();
    EXPECT_EQ(A(53), Amount(c.allowed)) << c.what << ": got " << rt::Str(A(53));
    EXPECT_EQ(A(663), Amount(c.allowed)) << c.what;
    EXPECT_EQ(A(54), Amount("77")) << c.what << ": the elderly credit of Schedule R";
  }
}

TEST_F(CareCreditLimit, IncomeIsTheAbsoluteValueOfC130AndSlot1451PlusTheRest) {
  // |-120,000 + 0| - 10,000 = 110,000: the rough test (the absolute value of the whole would be 130,000)
  M().cb.FilingStatus = 1;
  SetC(130, "-120000");
  A(22) = Amount("-10000");
  A(52) = Amount("25000");
  A(1337) = Amount("30000");
  A(661) = Amount("500");
  Run();
  EXPECT_EQ(A(53), Amount("500"));

  // slot 1721 counts too: 110,000 + 2,500.01 is above the start
  A(1721) = Amount("2500.01");
  Run();
  EXPECT_EQ(A(53), Amount("0"));
}

TEST_F(CareCreditLimit, AMinimumTaxItemForcesTheFullTest) {
  for (int slot : {8, 9, 16, 17}) {
    Fresh();
    M().cb.FilingStatus = 1;
    A(22) = Amount("50000");
    A(52) = Amount("25000");
    A(1337) = Amount("30000");
    A(661) = Amount("500");
    A(slot) = Amount("-1");
    Run();
    EXPECT_EQ(A(53), Amount("0")) << "slot " << slot;
    A(slot) = Amount(".49");  // 0 as a whole number
    Run();
    EXPECT_EQ(A(53), Amount("500")) << "slot " << slot;
  }
}

TEST_F(CareCreditLimit, EnteredCreditIsTakenUnchanged) {
  SetA(244, "Y");
  A(661) = Amount("900");
  A(663) = Amount("250");
  A(52) = Amount("0");
  A(1337) = Amount("30000");
  A(8) = Amount("1");
  Run();
  EXPECT_EQ(A(53), Amount("250"));
  EXPECT_EQ(A(663), Amount("250"));
}

}  // namespace
}  // namespace taxsuite
