#include <gtest/gtest.h>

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
  const char* regularTax;           // slot 52
  const char* tentativeMinimumTax;  // slot 1337
  const char* careCredit;           // slot 661
  const char* elderlyCredit;        // slot 371, Schedule R
  const char* care;                 // slot 53
  const char* elderly;              // slot 54
};

// The two credits together take the tax down to the tentative minimum tax and no further; the care credit
// comes first. Room is the tax less the tentative minimum tax.
const Case kCases[] = {
    // room 1,151 - 1,000 = 151: the care credit takes all of it, the elderly credit gets nothing
    {"both credits at the room", "1151", "1000", "151", "151", "151", "0"},
    {"care credit alone", "1151", "1000", "151", "0", "151", "0"},
    {"elderly credit alone", "1151", "1000", "0", "151", "0", "151"},
    {"care credit over the room", "1151", "1000", "200", "50", "151", "0"},
    {"elderly credit over what the care credit leaves", "1151", "1000", "100", "60", "100", "51"},
    {"elderly credit over the room alone", "1151", "1000", "0", "152", "0", "151"},
    // room 1,000: 400 + 600 fit exactly, one dollar more does not
    {"both within the room", "2000", "1000", "400", "500", "400", "500"},
    {"both exactly at the room", "2000", "1000", "400", "600", "400", "600"},
    {"a dollar over the room", "2000", "1000", "400", "601", "400", "600"},
    {"tax at the tentative minimum tax", "1000", "1000", "400", "600", "0", "0"},
    {"tax below the tentative minimum tax", "900", "1000", "400", "600", "0", "0"},
    // no minimum tax: the room is the tax itself
    {"care credit larger than the tax", "189", "0", "696", "0", "189", "0"},
    {"elderly credit larger than the tax", "249", "0", "0", "638", "0", "249"},
    {"both larger than the tax", "249", "0", "300", "638", "249", "0"},
    {"cents of room", "1151.50", "1000", "151", "151", "151", ".5"},
};

TEST_F(CareCreditLimit, TheCreditsTogetherStopAtTheTentativeMinimumTax) {
  for (const Case& c : kCases) {
    for (int16_t status = 1; status <= 5; ++status) {
      Fresh();
      M().cb.FilingStatus = status;
      A(52) = Amount(c.regularTax);
      A(1337) = Amount(c.tentativeMinimumTax);
      A(661) = Amount(c.careCredit);
      A(371) = Amount(c.elderlyCredit);
      A(53) = Amount("999");  // the last run's figures
      A(54) = Amount("999");
      Run();
      EXPECT_EQ(A(53), Amount(c.care)) << c.what << ", status " << status << ": got " << rt::Str(A(53));
      EXPECT_EQ(A(663), Amount(c.care)) << c.what << ", status " << status;
      EXPECT_EQ(A(54), Amount(c.elderly)) << c.what << ", status " << status << ": got " << rt::Str(A(54));
      EXPECT_EQ(A(371), Amount(c.elderlyCredit)) << c.what << ": Schedule R's own figure stays";
    }
  }
}

TEST_F(CareCreditLimit, EnteredCreditStaysAsEnteredAndTheLineIsLimited) {
  SetA(244, "Y");
  A(661) = Amount("900");
  A(663) = Amount("250");
  A(52) = Amount("1200");
  A(1337) = Amount("1000");
  A(371) = Amount("100");
  Run();
  EXPECT_EQ(A(53), Amount("200")) << "room 1,200 - 1,000";
  EXPECT_EQ(A(663), Amount("250"));
  EXPECT_EQ(A(54), Amount("0"));

  A(52) = Amount("2000");
  Run();
  EXPECT_EQ(A(53), Amount("250")) << "the entered credit, not slot 661";
  EXPECT_EQ(A(54), Amount("100"));
}

}  // namespace
}  // namespace taxsuite
