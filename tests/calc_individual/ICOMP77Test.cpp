/*
 * Checks the capital loss carryover worksheet against a table of worked cases. Each case starts a
 * fresh return, puts the gains, losses and taxable income into their slots, runs the computation
 * and compares every worksheet slot with the row. A separate test covers the other source of the
 * income figure. The return's amount slots are both input and output, so the inputs must be in
 * place before the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP77.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Dollars;

class CapitalLossCarryover : public test::IndividualReturnTest {};

// The worksheet's lines in their slots.
constexpr int kLines[] = {281, 282, 283, 284, 285, 286, 287, 288, 290, 291, 292, 455, 456, 457};
// Also sizes Case::lines, so a slot added to kLines lengthens every row, and a row left as it was
// expects 0 there.
constexpr int kLineCount = sizeof(kLines) / sizeof(kLines[0]);

// Losses go in as negative amounts, but the worksheet carries them as positive ones; slot 281
// keeps the sign of the income.
struct Case {
  const char* what;
  int64_t shortTerm, longTerm, netLoss, allowed, taxableIncome;  // slots 247, 265, 270, 271, 41
  // Values stand in the order of kLines; an empty list expects 0 in all of them.
  int64_t lines[kLineCount];                                     // slots of kLines
};

const Case kCases[] = {
    {"no allowed loss, no carryover", -5000, 0, -5000, 0, 20000, {}},
    {"a loss allowed in full against positive taxable income", -2000, 0, -2000, -2000, 30000, {}},
    {"a short-term loss only",
     -5000,
     0,
     -5000,
     -3000,
     20000,
     {20000, 3000, 23000, 3000, 5000, 0, 3000, 3000, 2000, 0, 0, 0, 0, 0}},
    {"a long-term loss only",
     0,
     -7000,
     -7000,
     -3000,
     10000,
     {10000, 3000, 13000, 3000, 0, 0, 0, 0, 0, 7000, 0, 3000, 3000, 4000}},
    {"both losses: the allowed loss uses the short-term loss first",
     -2000,
     -6000,
     -8000,
     -3000,
     5000,
     {5000, 3000, 8000, 3000, 2000, 0, 3000, 3000, 0, 6000, 0, 1000, 1000, 5000}},
    {"a short-term loss beyond a long-term gain",
     -9000,
     2000,
     -7000,
     -3000,
     1000,
     {1000, 3000, 4000, 3000, 9000, 2000, 3000, 5000, 4000, 0, 0, 0, 0, 0}},
    {"a long-term loss beyond a short-term gain",
     1500,
     -9500,
     -8000,
     -3000,
     1000,
     {1000, 3000, 4000, 3000, 0, 0, 0, 0, 0, 9500, 1500, 3000, 4500, 5000}},
    {"negative taxable income: only part of the allowed loss is used",
     -3000,
     1000,
     -2000,
     -2000,
     -1500,
     {-1500, 2000, 500, 500, 3000, 1000, 500, 1500, 1500, 0, 0, 0, 0, 0}},
    {"taxable income so negative that none of the loss is used",
     -2000,
     0,
     -2000,
     -2000,
     -5000,
     {-5000, 2000, 0, 0, 2000, 0, 0, 0, 2000, 0, 0, 0, 0, 0}},
};

// In the case with both losses, 3,000 is usable and the short-term loss takes 2,000 of it. The
// 1,000 left reduces the long-term 6,000 to a carryover of 5,000.
TEST_F(CapitalLossCarryover, ShortAndLongTermCarryovers) {
  for (const Case& c : kCases) {
    Fresh();
    // Without these leftovers, the rows expecting zeros would pass even if the computation
    // returned early and cleared nothing.
    for (int slot : kLines) A(slot) = Dollars(77);  // the last run's figures
    A(293) = Dollars(77);
    A(247) = Dollars(c.shortTerm);
    A(265) = Dollars(c.longTerm);
    A(270) = Dollars(c.netLoss);
    A(271) = Dollars(c.allowed);
    A(41) = Dollars(c.taxableIncome);
    ICOMP77::ComputeCapitalLossCarryover(M());
    for (int i = 0; i < kLineCount; ++i) {
      EXPECT_EQ(A(kLines[i]), Dollars(c.lines[i])) << c.what << ": slot " << kLines[i] << " expected "
                                                   << c.lines[i] << ", got " << rt::Str(A(kLines[i]));
    }
    EXPECT_EQ(A(293), Dollars(0)) << c.what;
  }
}

// The income is 4,000 - 6,000 = -2,000, so 1,000 of the 3,000 loss is used and 2,000 carries over.
// Had slot 41's 50,000 been read, the loss would be allowed in full and these slots would be 0.
TEST_F(CapitalLossCarryover, TheAlternativeStatusIncomeReplacesTaxableIncome) {
  SetA(609, "Y");
  A(1156) = Dollars(4000);
  A(1157) = Dollars(6000);
  A(41) = Dollars(50000);
  A(247) = Dollars(-3000);
  A(270) = Dollars(-3000);
  A(271) = Dollars(-3000);
  ICOMP77::ComputeCapitalLossCarryover(M());
  EXPECT_EQ(A(281), Dollars(-2000));
  EXPECT_EQ(A(284), Dollars(1000));
  EXPECT_EQ(A(290), Dollars(2000)) << rt::Str(A(290));
}

}  // namespace
}  // namespace taxsuite
