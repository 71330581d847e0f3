#include <gtest/gtest.h>

#include "DeductionsReturn.h"
#include "calc_individual/ICOMP55.h"

namespace taxsuite {
namespace {

using test::Cents;
using test::Dollars;

using ICOMP55Test = test::DeductionsTest;

struct Case {
  const char* interest1098;  // C1584
  int64_t otherCents;        // 179
  const char* certified;     // C1574
  const char* rate;          // B115
  int64_t certifiedCents;    // 915
  int64_t credit;            // 916
};

const Case kCases[] = {
    {"12000", 34567, "", "15", 1234567, 1851},  // 1,851.85 cut, not rounded
    {"", 0, "15000", "20", 1500000, 3000},      // 20 percent: no cap
    {"", 0, "15000", "20.5", 1500000, 2000},    // above 20 percent: capped at 2,000
    {"", 0, "9000", "25", 900000, 2000},        // 2,250 capped
    {"", 0, "4000", "25", 400000, 1000},        // under the cap
    {"8000", 0, "  5000", "10", 800000, 800},   // a number behind a blank is no entry
    {"8000", 0, "5000.99", "10", 500000, 500},  // the certified interest in whole dollars
    {"8000", 0, "", "", 800000, 0},             // no rate
};

TEST_F(ICOMP55Test, CreditOnTheCertifiedInterest) {
  for (const Case& c : kCases) {
    Fresh();
    A(916) = Dollars(777);
    SetC(1584, c.interest1098);
    A(179) = Cents(c.otherCents);
    SetC(1574, c.certified);
    SetB(115, c.rate);
    ICOMP55::ComputeForm8396(*m);
    EXPECT_EQ(A(915), Cents(c.certifiedCents)) << c.interest1098 << " / " << c.certified << " at " << c.rate;
    EXPECT_EQ(A(916), Dollars(c.credit)) << c.interest1098 << " / " << c.certified << " at " << c.rate;
  }
}

// The total takes the interest of the other parts of the return, on and off Form 1098.
TEST_F(ICOMP55Test, TotalMortgageInterestOfTheReturn) {
  SetC(1584, "1000");
  SetC(1585, "400");
  A(229) = Dollars(200);
  A(179) = Dollars(300);
  A(230) = Dollars(500);
  A(180) = Dollars(600);
  SetB(115, "10");
  ICOMP55::ComputeForm8396(*m);
  EXPECT_EQ(A(930), Dollars(3000));
  EXPECT_EQ(A(915), Dollars(3000));
  EXPECT_EQ(A(916), Dollars(300));
}

}  // namespace
}  // namespace taxsuite
