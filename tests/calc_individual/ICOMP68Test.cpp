#include <gtest/gtest.h>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP68.h"

namespace taxsuite {
namespace {

using test::Dollars;
using test::Show;

// Tentative minimum tax 26,000 less a credit of 1,000; regular tax 20,000 less a foreign tax credit of 500,
// plus C153 of 300.
struct FinalAmt : test::TaxReturn {
  void SetUp() override {
    test::TaxReturn::SetUp();
    Status(1);
    A(1336) = Dollars(100000);
    A(1337) = Dollars(26000);
    A(1341) = Dollars(1000);
    A(48) = Dollars(20000);
    A(55) = Dollars(500);
    SetC(153, "300");
  }
  void Run() { ICOMP68::FinishForm6251(*m); }
};

TEST_F(FinalAmt, MinimumTaxAboveTheRegularTax) {
  Run();
  EXPECT_EQ(A(1342), Dollars(25000));
  EXPECT_EQ(A(1343), Dollars(19800));
  EXPECT_EQ(A(1344), Dollars(5200));
  EXPECT_EQ(A(1345), Dollars(5200));
  EXPECT_EQ(A(3408), Dollars(5200));
  EXPECT_EQ(A(1335), Dollars(0));
}

TEST_F(FinalAmt, AlternativeStatusUsesItsOwnRegularTax) {
  SetA(609, "Y");
  A(430) = Dollars(30000);
  Run();
  EXPECT_EQ(A(1343), Dollars(29800));
  EXPECT_EQ(A(1344), Dollars(0));
  EXPECT_EQ(A(1345), Dollars(0));

  // equal figures leave no minimum tax
  A(430) = Dollars(25200);
  Run();
  EXPECT_EQ(A(1343), Dollars(25000));
  EXPECT_EQ(A(1344), Dollars(0));
}

TEST_F(FinalAmt, EnteredTaxAndNothingAfterTheExemption) {
  SetC(1152, "0");
  A(1345) = Dollars(500);
  A(3408) = Dollars(500);
  Run();
  EXPECT_EQ(A(1345), Dollars(0));
  EXPECT_EQ(A(3408), Dollars(0));

  SetUp();
  A(1336) = Dollars(0);
  A(1345) = Dollars(77);
  A(3408) = Dollars(77);
  Run();
  EXPECT_EQ(A(1345), Dollars(77));
  EXPECT_EQ(A(3408), Dollars(77));
  EXPECT_EQ(A(1342), Dollars(0));
}

struct SharedCase {
  const char* what;
  const char* fields[6];  // C1237 to C1242
  int tax;
  int noTaxFlag;
};

// own = 25,000 - 19,800 = 5,200; group = (C1237 + 25,000 + C1238) less (C1239 + 19,800 + C1240)
const SharedCase kShared[] = {
    // group 4,700, rest 3,200; C1242 of 0 makes the ratio 1
    {"ratio 1", {"1000", "500", "2000", "0", "1500", "0"}, 3200, 1},
    {"ratio 0.5", {"1000", "500", "2000", "0", "1500", "5200"}, 1600, 1},
    // the group's figure cancels this return's own: no share, and no division by zero
    {"all of 0", {"1000", "500", "2000", "0", "1500", "-5200"}, 0, 1},
    {"no group figure", {"1000", "500", "9000", "0", "0", "0"}, 0, 1},
    {"nothing left", {"1000", "500", "2000", "0", "4700", "0"}, 0, 1},
    {"share above own", {"5000", "500", "0", "0", "0", "0"}, 5200, 0},
};

TEST_F(FinalAmt, SharedFigureRule) {
  for (const SharedCase& c : kShared) {
    SetUp();
    SetA(455, "Y");
    for (int i = 0; i < 6; ++i) SetC(1237 + i, c.fields[i]);
    Run();
    EXPECT_EQ(A(1344), Dollars(5200)) << c.what;
    EXPECT_EQ(A(1345), Dollars(c.tax)) << c.what << ": got" << Show(A(1345));
    EXPECT_EQ(A(3408), Dollars(c.tax)) << c.what;
    EXPECT_EQ(A(1335), Dollars(c.noTaxFlag)) << c.what;
  }
}

}  // namespace
}  // namespace taxsuite
