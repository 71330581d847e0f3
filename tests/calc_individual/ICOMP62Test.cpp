#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP62.h"

namespace taxsuite {
namespace {

using test::Cents;
using test::Dollars;
using test::Show;

// A single child of 10 with 5,000 of investment income and the standard deduction of 650; the parent
// (status 2) has 60,000 of taxable income, another child 1,000 of net investment income, and a tax of 12,000.
struct Form8615 : test::TaxReturn {
  void SetUp() override {
    test::TaxReturn::SetUp();
    Status(1);
    m->cb.PersonAges(1) = 10;
    m->cb.TaxMethod = 9;
    SetA(455, "Y");
    A(31) = Dollars(5000);
    A(36) = Dollars(5000);
    A(38) = Dollars(650);
    A(40) = Dollars(650);
    A(43) = Dollars(4350);
    SetC(1234, "60000");
    SetC(1235, "1000");
    SetC(1236, "12000");
  }
  void Run() { ICOMP62::ComputeForm8615(*m); }
  void ExpectSlots(const std::vector<std::pair<int, rt::Currency>>& slots, const char* what) {
    for (auto [slot, amount] : slots) {
      EXPECT_EQ(A(slot), amount) << what << ", slot " << slot << ": expected" << Show(amount) << ", got"
                                 << Show(A(slot));
    }
  }
  // A parent (status 2) with 100,000 of taxable income and a net capital gain of 5,000 to be taxed at 28 %.
  void ParentWithGain() {
    SetC(1234, "100000");
    SetC(1235, "");
    SetC(1236, "24000");
    SetC(1568, "10000");
    SetC(1569, "5000");
  }
};

TEST_F(Form8615, ChildsTaxAtTheParentsRate) {
  Run();
  // parent: 13,053 on 64,700 less 12,000; the child's share 3,700 / 4,700 = 0.79 of it; the rest of 650 at
  // the child's rate (99); against 656 on the whole 4,350
  ExpectSlots({{1484, Dollars(5000)},
               {1485, Dollars(1300)},
               {1486, Dollars(3700)},
               {1487, Dollars(4350)},
               {1488, Dollars(3700)},
               {1489, Dollars(64700)},
               {1490, Dollars(13053)},
               {1491, Dollars(1053)},
               {1492, Dollars(4700)},
               {1493, Cents(79)},
               {1494, Dollars(832)},
               {1495, Dollars(650)},
               {1496, Dollars(99)},
               {1497, Dollars(931)},
               {1498, Dollars(656)},
               {1499, Dollars(931)},
               {452, Dollars(7)}},
              "main case");
  EXPECT_EQ(m->cb.TaxMethod, 7);
}

TEST_F(Form8615, InvestmentIncomeMustExceedThirteenHundred) {
  A(31) = Dollars(1300);
  A(1499) = Dollars(5);
  Run();
  EXPECT_EQ(A(1484), Dollars(1300));
  for (int slot = 1485; slot <= 1501; ++slot) EXPECT_EQ(A(slot), Dollars(0)) << "slot " << slot;
  EXPECT_EQ(m->cb.TaxMethod, 9);

  SetUp();
  A(31) = Dollars(1301);
  A(43) = Dollars(651);
  SetC(1234, "50000");
  SetC(1235, "");
  SetC(1236, "8900");
  Run();
  // the parent's 8,937 on 50,001 less 8,900, all the child's; 99 on the rest of 650
  ExpectSlots({{1486, Dollars(1)},
               {1488, Dollars(1)},
               {1489, Dollars(50001)},
               {1490, Dollars(8937)},
               {1494, Dollars(37)},
               {1496, Dollars(99)},
               {1497, Dollars(136)},
               {1498, Dollars(99)},
               {1499, Dollars(136)}},
              "1,301");
  EXPECT_EQ(m->cb.TaxMethod, 7);
}

TEST_F(Form8615, NotAChildOrAnEnteredTax) {
  SetA(455, "");
  A(1484) = Dollars(5);
  Run();
  EXPECT_EQ(A(1484), Dollars(0));
  EXPECT_EQ(A(1499), Dollars(0));
  EXPECT_EQ(m->cb.TaxMethod, 9);

  SetUp();
  SetC(1378, "812");
  Run();
  EXPECT_EQ(A(1499), Dollars(812));
  EXPECT_EQ(A(1484), Dollars(0));
  EXPECT_EQ(A(452), Dollars(7));
  EXPECT_EQ(m->cb.TaxMethod, 7);
}

TEST_F(Form8615, AllowanceOfAChildWhoItemizes) {
  struct Case {
    const char* deductions;  // C1233
    int allowance;
  };
  const Case kCases[] = {{"900", 1550}, {"500", 1300}};
  for (const Case& c : kCases) {
    SetUp();
    A(39) = Dollars(1500);
    A(40) = Dollars(1500);
    SetC(1233, c.deductions);
    Run();
    EXPECT_EQ(A(1485), Dollars(c.allowance)) << "C1233 " << c.deductions << ": got" << Show(A(1485));
  }
}

TEST_F(Form8615, InvestmentIncomeOfAChildWithEarnedIncome) {
  struct Case {
    const char* what;
    rt::Currency slot679;
    int business;             // slot 8
    const char* otherIncome;  // C130
    int slot1451;
    int expected;
  };
  // total 6,000 less wages 2,000 and C145 of 300; the add-back brings 1451, C130 and 695 (25) in
  const Case kCases[] = {
      {"no add-back", Dollars(0), 0, "", 0, 3700},    {"679 of 40 cents is 0", Cents(40), 0, "", 0, 3700},
      {"679 of 60 cents", Cents(60), 0, "", 0, 3725}, {"C130 entered", Dollars(0), 0, "100", 0, 3825},
      {"slot 1451", Dollars(0), 0, "", 50, 3775},     {"business loss", Dollars(0), -500, "", 0, 4225},
  };
  for (const Case& c : kCases) {
    SetUp();
    A(3) = Dollars(2000);
    A(22) = Dollars(6000);
    A(695) = Dollars(25);
    SetC(145, "300");
    A(679) = c.slot679;
    A(8) = Dollars(c.business);
    SetC(130, c.otherIncome);
    A(1451) = Dollars(c.slot1451);
    Run();
    EXPECT_EQ(A(1484), Dollars(c.expected)) << c.what << ": got" << Show(A(1484));
  }
}

TEST_F(Form8615, ParentsTaxWithTheCapitalGainMethod) {
  ParentWithGain();
  Run();
  // 22,707 on 98,700 + 28 % of 5,000 against 24,250 on 103,700
  ExpectSlots({{1489, Dollars(103700)}, {1490, Dollars(24107)}, {1500, Dollars(5000)}, {1494, Dollars(107)}},
              "gain 5,000");

  SetUp();
  ParentWithGain();
  SetA(460, "3");
  SetC(1518, "1000");
  Run();
  // 23,017 on 99,700 + 28 % of 4,000
  ExpectSlots({{1490, Dollars(24137)}, {1500, Dollars(4000)}, {1501, Dollars(4000)}}, "1,000 taken out");

  SetUp();
  ParentWithGain();
  SetC(1568, "-5000");
  SetC(1569, "");
  Run();
  // a net loss counts up to 3,000: 23,320 on 100,700 + 840
  ExpectSlots({{1490, Dollars(24160)}, {1500, Dollars(3000)}}, "net loss");

  SetUp();
  ParentWithGain();
  SetC(1568, "-5000");
  SetC(1569, "");
  SetA(456, "3");
  Run();
  // separate return: up to 1,500, 29,253 on 102,200 + 420 against 29,793 on 103,700
  ExpectSlots({{1490, Dollars(29673)}, {1500, Dollars(1500)}}, "net loss, parent files separately");
}

TEST_F(Form8615, ChildsGainInTheParentsNetCapitalGain) {
  struct Case {
    const char* what;
    int shortTerm;  // slot 247
    bool itemizes;
    int taxable;              // slot 43
    int adjustedGrossIncome;  // slot 36
    int parentTax;
    int parentGain;
  };
  // child's gain 2,000 from slot 265; the parent's taxable income 100,000 plus the child's part
  const Case kCases[] = {
      // all the net investment income at the parent's rate: 2,000 less 0.4 of the 1,300 allowance
      {"allowance 1,300", 0, false, 4350, 5000, 24056, 6480},
      // a short-term loss of 500 first: 1,500 less 0.3 of 1,300
      {"short-term loss", -500, false, 4350, 5000, 24062, 6110},
      // taxable income below the net investment income: 0.4 of the 650 deduction taken off
      {"taxable income below", 0, false, 3000, 5000, 23835, 6740},
      // no adjusted gross income to share by: the whole gain
      {"no adjusted gross income", 0, false, 3000, 0, 23830, 7000},
  };
  for (const Case& c : kCases) {
    SetUp();
    ParentWithGain();
    A(265) = Dollars(2000);
    A(270) = Dollars(2000);
    A(247) = Dollars(c.shortTerm);
    A(43) = Dollars(c.taxable);
    A(36) = Dollars(c.adjustedGrossIncome);
    Run();
    EXPECT_EQ(A(1490), Dollars(c.parentTax)) << c.what << ": got" << Show(A(1490));
    EXPECT_EQ(A(1500), Dollars(c.parentGain)) << c.what << ": got" << Show(A(1500));
  }

  // itemizing child, allowance 1,550: (2,000 - C1573 of 100) less 0.4 of 650
  SetUp();
  ParentWithGain();
  A(265) = Dollars(2000);
  A(270) = Dollars(2000);
  A(39) = Dollars(1500);
  A(40) = Dollars(1500);
  A(43) = Dollars(3500);
  SetC(1233, "900");
  SetC(1573, "100");
  Run();
  ExpectSlots({{1485, Dollars(1550)}, {1488, Dollars(3450)}, {1490, Dollars(23977)}, {1500, Dollars(6640)}},
              "itemizing child");

  // taxable income below, Schedule A above the standard deduction: d = 0 - 100 + 1,000, 0.4 of it
  SetUp();
  ParentWithGain();
  A(265) = Dollars(2000);
  A(270) = Dollars(2000);
  A(39) = Dollars(1000);
  A(40) = Dollars(1000);
  A(178) = Dollars(1000);
  A(43) = Dollars(3000);
  SetC(1573, "100");
  Run();
  ExpectSlots({{1490, Dollars(23841)}, {1500, Dollars(6540)}}, "Schedule A above the standard deduction");
}

TEST_F(Form8615, RestAtTheChildsRateWithTheCapitalGainMethod) {
  // wages 70,000 and 10,000 of investment income with a 4,000 gain
  A(3) = Dollars(70000);
  A(22) = Dollars(80000);
  A(31) = Dollars(80000);
  A(36) = Dollars(80000);
  A(43) = Dollars(79350);
  A(265) = Dollars(4000);
  A(270) = Dollars(4000);
  SetC(1234, "30000");
  SetC(1235, "");
  SetC(1236, "7000");
  SetA(456, "1");
  Run();
  // gain 4,000 less 0.4 of 1,300 = 3,480: 16,092 on 67,170 + 974 against 17,177 on 70,650;
  // parent 7,808 on 38,700 less 7,000; 19,874 on the whole 79,350
  ExpectSlots({{1484, Dollars(10000)},
               {1488, Dollars(8700)},
               {1490, Dollars(7808)},
               {1494, Dollars(808)},
               {1495, Dollars(70650)},
               {1496, Dollars(17066)},
               {3477, Dollars(3480)},
               {1497, Dollars(17874)},
               {1498, Dollars(19874)},
               {1499, Dollars(19874)}},
              "child's rate");

  SetC(1548, "480");
  A(464) = Dollars(15000);
  Run();
  // 16,247 on 67,650 + 840; the worksheet's tax stands for the whole income
  ExpectSlots({{1496, Dollars(17087)}, {3477, Dollars(3000)}, {1498, Dollars(15000)}, {1499, Dollars(17895)}},
              "C1548 and a worksheet tax");
}

TEST_F(Form8615, ChildsShareOfTheParentsIncrease) {
  struct Case {
    const char* what;
    const char* otherChildren;  // C1235
    int taxable;
    rt::Currency share;
    int part;
  };
  const Case kCases[] = {
      {"no taxable income", "1000", 0, Cents(0), 0},
      // 62,700: 12,493 less 12,000; 3,700 / 2,700 is capped at 1
      {"share above 1", "-1000", 4350, Dollars(1), 493},
      // the children's amounts add up to 0: no share
      {"no children's amounts", "-3700", 4350, Cents(0), 0},
  };
  for (const Case& c : kCases) {
    SetUp();
    SetC(1235, c.otherChildren);
    A(43) = Dollars(c.taxable);
    Run();
    EXPECT_EQ(A(1493), c.share) << c.what << ": got" << Show(A(1493));
    EXPECT_EQ(A(1494), Dollars(c.part)) << c.what << ": got" << Show(A(1494));
  }
}

}  // namespace
}  // namespace taxsuite
