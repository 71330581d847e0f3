/*
 * Checks how ICOMP63::ComputeTaxLines picks the tax of a return and carries it into the totals
 * after it. The fixture seeds the inputs and leaves recognizable amounts in slots 44 and 45, so
 * that a test can tell a tax line that was written from one that was left alone. The tests then
 * vary the income or the competing taxes, run the computation and read the slots back.
 */
#include <gtest/gtest.h>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP63.h"

namespace taxsuite {
namespace {

using test::Dollars;
using test::Show;

struct TaxLines : test::TaxReturn {
  void SetUp() override {
    test::TaxReturn::SetUp();
    Status(1);
    A(43) = Dollars(50000);
    // additional taxes 10 + 20 + 30 + 40 + 50 + 60
    const int slots[] = {1526, 1534, 1542, 1550, 1558, 449};
    int amount = 10;
    for (int slot : slots) {
      A(slot) = Dollars(amount);
      amount += 10;
    }
    SetC(153, "100");
    A(50) = Dollars(5);
    A(44) = Dollars(111);
    A(45) = Dollars(222);
  }
};

TEST_F(TaxLines, TableTaxAndTheLinesAfterIt) {
  ICOMP63::ComputeTaxLines(*m);
  // 10,972 + 210 of additional taxes = 11,182; C153 of 100 and slot 50 of 5 add 105, which makes
  // 11,287.
  EXPECT_EQ(A(44), Dollars(10972));
  EXPECT_EQ(A(45), Dollars(222));
  EXPECT_EQ(A(47), Dollars(210));
  EXPECT_EQ(A(48), Dollars(11182));
  EXPECT_EQ(A(49), Dollars(100));
  EXPECT_EQ(A(51), Dollars(105));
  EXPECT_EQ(A(52), Dollars(11287));
  EXPECT_EQ(A(430), Dollars(11182));
  EXPECT_EQ(A(431), Dollars(105));
  EXPECT_EQ(A(1158), Dollars(11287));
}

TEST_F(TaxLines, ScheduleTaxGoesToItsOwnLine) {
  A(43) = Dollars(100000);
  ICOMP63::ComputeTaxLines(*m);
  EXPECT_EQ(A(44), Dollars(111));
  EXPECT_EQ(A(45), Dollars(26268));
  EXPECT_EQ(A(48), Dollars(26478));
  EXPECT_EQ(m->cb.TaxMethod, 2);
}

TEST_F(TaxLines, Form8615TaxWinsOverTheWorksheetAndLeavesTheTaxLinesAlone) {
  A(1499) = Dollars(812);
  A(464) = Dollars(900);
  ICOMP63::ComputeTaxLines(*m);
  // Slot 1499 takes precedence: 812 + 210 = 1,022, while the worksheet's 900 still shows up in
  // slot 86.
  EXPECT_EQ(A(46), Dollars(812));
  EXPECT_EQ(A(86), Dollars(900));
  EXPECT_EQ(A(48), Dollars(1022));
  EXPECT_EQ(A(430), Dollars(1022));
  EXPECT_EQ(A(44), Dollars(111));
  EXPECT_EQ(A(45), Dollars(222));

  // Starting over drops the 812, which would win again; the worksheet alone gives 900 + 210 =
  // 1,110.
  SetUp();
  A(464) = Dollars(900);
  ICOMP63::ComputeTaxLines(*m);
  EXPECT_EQ(A(46), Dollars(0));
  EXPECT_EQ(A(48), Dollars(1110));
  EXPECT_EQ(A(44), Dollars(111));
}

struct AlternativeCase {
  int code;
  int income;
  int tax;
  int zeroedSlot;  // the line of the method that taxed it
  int keptSlot;
};

// Codes 1 and 2 tax as single, 3 to 5 as married filing separately, 6 as joint, others on schedule Z.
const AlternativeCase kAlternative[] = {
    {6, 150000, 38923, 45, 44},
    {4, 100000, 28461, 45, 44},
    {7, 100000, 24515, 45, 44},
    {1, 50000, 10972, 44, 45},
};

TEST_F(TaxLines, AlternativeStatusTaxGoesToItsOwnSlotOnly) {
  for (const AlternativeCase& c : kAlternative) {
    SetUp();
    SetA(609, "Y");
    A(1149) = Dollars(c.code);
    A(402) = Dollars(c.income);
    ICOMP63::ComputeTaxLines(*m);
    EXPECT_EQ(A(430), Dollars(c.tax + 210)) << "code " << c.code << ": got" << Show(A(430));
    // The alternative tax stays out of slot 48, which keeps just the 210 of additional taxes.
    EXPECT_EQ(A(48), Dollars(210)) << "code " << c.code;
    EXPECT_EQ(A(1158), Dollars(c.tax + 210 + 105)) << "code " << c.code;
    EXPECT_EQ(A(c.zeroedSlot), Dollars(0)) << "code " << c.code;
    EXPECT_NE(A(c.keptSlot), Dollars(0)) << "code " << c.code;
  }
}

}  // namespace
}  // namespace taxsuite
