/*
 * Checks the foreign tax credit from country inputs to the credit in slot 55. Gross income less
 * direct and apportioned deductions gives foreign-source taxable income. Its share of taxable
 * income, times the tax left after other credits, gives the maximum credit, which is compared with
 * the foreign taxes available. The result of a category goes to the summary slot for its code,
 * then through slots 1615 and 1616 to slot 55. Most tests load one worked example through the
 * fixture, change a few inputs and run the calculation, so a change to that example moves expected
 * figures throughout.
 */
#include <gtest/gtest.h>

#include <string>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP67.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Amount;

class ForeignTaxCredit : public test::IndividualReturnTest {
 protected:
  // Category 1 with one country: standard deduction 3,900 plus 100 of other deductions to apportion,
  // 20,000 of gross income of which 20,000 of the 80,000 from all sources counts for the ratio (0.25):
  // 1,000 apportioned, deductions 1,000 + 1,000 + 200 = 2,200 (C169 left out with the standard
  // deduction), foreign-source taxable income 17,800; taxes 3,500 + 200 carried - 100 reduced = 3,600.
  // Taxable income 60,000, tax 10,000 less 500 of care credit.
  void OneCountry() {
    auto& cb = M().cb;
    cb.FilingStatus = 1;
    cb.TaxMethod = 1;
    A(38) = Amount("3900");
    A(40) = Amount("3900");
    A(41) = Amount("60000");
    A(52) = Amount("10000");
    A(53) = Amount("500");
    SetC(311, "100");
    SetC(312, "80000");
    SetA(180, "1");
    SetD(78, "CANADA");
    SetC(166, "20000");
    SetC(167, "1000");
    SetC(168, "20000");
    SetC(169, "500");
    SetC(170, "200");
    SetC(177, "3000");
    SetC(178, "500");
    SetC(211, "200");
    SetC(212, "100");
  }
  void Run() { ICOMP67::ComputeForeignTaxCredit(M()); }
  // Categories lie 47 slots apart: category 1 starts at 1572 and category 2 at 1572 + 47 = 1619.
  // The summary slots 1607 to 1616 fall inside the first stretch, at offsets 35 to 44 of category
  // 1, so a larger offset there reads a summary amount.
  rt::Currency& Block(int category, int offset) { return A(1572 + 47 * (category - 1) + offset); }
};

TEST_F(ForeignTaxCredit, LimitationFractionOfOneCategory) {
  OneCountry();
  Run();
  EXPECT_EQ(A(3407), Amount("3900")) << "the standard deduction";
  EXPECT_EQ(Block(1, 22), Amount("3900"));
  EXPECT_EQ(Block(1, 0), Amount("20000"));
  EXPECT_EQ(Block(1, 1), Amount("100"));
  EXPECT_EQ(Block(1, 2), Amount("4000"));
  EXPECT_EQ(Block(1, 3), Amount(".25"));
  EXPECT_EQ(Block(1, 4), Amount("1000"));
  EXPECT_EQ(Block(1, 5), Amount("2200"));
  EXPECT_EQ(Block(1, 16), Amount("2200"));
  EXPECT_EQ(Block(1, 17), Amount("17800"));
  EXPECT_EQ(Block(1, 18), Amount("3500"));
  EXPECT_EQ(Block(1, 21), Amount("3500"));
  EXPECT_EQ(Block(1, 25), Amount("3500"));
  EXPECT_EQ(Block(1, 26), Amount("3700"));
  EXPECT_EQ(Block(1, 27), Amount("3600"));
  EXPECT_EQ(Block(1, 29), Amount("17800"));
  EXPECT_EQ(Block(1, 30), Amount("60000"));
  // 17,800 / 60,000 = 0.296666..., to four places 0.2967; 0.2967 x 9,500 = 2,818.65
  EXPECT_EQ(Block(1, 31), Amount(".2967"));
  // The tax to limit is 10,000 - 500 = 9,500. The fraction must be rounded before it is
  // multiplied: the unrounded 17,800 / 60,000 would give 2,818.33 and a credit of 2,818 instead of
  // 2,819.
  EXPECT_EQ(Block(1, 32), Amount("9500"));
  EXPECT_EQ(Block(1, 33), Amount("2819"));
  // Offset 34 takes the smaller of the 3,600 of taxes at offset 27 and the 2,819 at offset 33.
  EXPECT_EQ(Block(1, 34), Amount("2819"));
  EXPECT_EQ(A(1607), Amount("2819"));
  EXPECT_EQ(A(1615), Amount("2819"));
  EXPECT_EQ(A(1616), Amount("2819"));
  EXPECT_EQ(A(55), Amount("2819"));
}

TEST_F(ForeignTaxCredit, CapitalGainWorksheetTakesItsShareOutOfTheDenominator) {
  OneCountry();
  // Method 6 is what brings in the reduction: 30,000 x 0.2929 = 8,787 comes off the 100,000. The
  // second half keeps the same amounts under method 2 and expects no reduction.
  M().cb.TaxMethod = 6;
  A(41) = Amount("100000");
  A(273) = Amount("30000");
  Run();
  EXPECT_EQ(Block(1, 30), Amount("91213")) << "100,000 - 30,000 x 0.2929";
  // 17,800 / 91,213 = 0.19514..., 0.1951 x 9,500 = 1,853.45
  EXPECT_EQ(Block(1, 31), Amount(".1951"));
  EXPECT_EQ(A(55), Amount("1853"));

  Fresh();
  OneCountry();
  M().cb.TaxMethod = 2;
  A(41) = Amount("100000");
  A(273) = Amount("30000");
  Run();
  EXPECT_EQ(Block(1, 30), Amount("100000")) << "other tax methods take taxable income whole";
}

TEST_F(ForeignTaxCredit, MortgageInterestCreditComesOffTheTaxToLimit) {
  OneCountry();
  A(916) = Amount("300");
  Run();
  // Slot 921 is filled by this same run, and it has to be settled before the limitation because it
  // lowers the tax to limit from 9,500 to 9,200.
  EXPECT_EQ(A(921), Amount("300")) << "the mortgage credit is limited first";
  EXPECT_EQ(Block(1, 32), Amount("9200"));
  EXPECT_EQ(Block(1, 33), Amount("2730")) << "0.2967 x 9,200 = 2,729.64";
}

TEST_F(ForeignTaxCredit, ABlankCountryIsSkippedUnlessTheCodeIs7) {
  OneCountry();
  // A second country with a blank name.
  SetC(181, "5000");
  // The second country's fields sit 15 above the first one's: C181, C183 and C192 answer to C166,
  // C168 and C177. Its results likewise start 5 offsets later, at offset 6.
  SetC(183, "40000");
  SetC(192, "900");
  Run();
  EXPECT_EQ(Block(1, 0), Amount("20000"));
  for (int offset = 6; offset <= 10; ++offset)
    EXPECT_EQ(Block(1, offset), Amount("0")) << "offset " << offset;
  EXPECT_EQ(Block(1, 19), Amount("0"));
  EXPECT_EQ(Block(1, 21), Amount("3500"));

  // The inputs stay in place for this second run, so the code alone brings the unnamed country in:
  // income 20,000 + 5,000, apportioned deductions 0.5 x 4,000 = 2,000 and taxes 3,500 + 900.
  SetA(180, "7");
  Run();
  EXPECT_EQ(Block(1, 0), Amount("25000"));
  EXPECT_EQ(Block(1, 8), Amount(".5")) << "40,000 / 80,000";
  EXPECT_EQ(Block(1, 9), Amount("2000"));
  EXPECT_EQ(Block(1, 19), Amount("900"));
  EXPECT_EQ(Block(1, 21), Amount("4400"));
  EXPECT_EQ(A(1613), Block(1, 34)) << "code 7's slot";
}

TEST_F(ForeignTaxCredit, ApportionmentRatio) {
  struct Case {
    const char* what;
    const char* c168;
    const char* c312;
    const char* ratio;
    const char* apportioned;
  };
  // The 4,000 to apportion is fixed, so the ratio alone drives the result. 90,000 / 80,000 = 1.125
  // is held at 1, a missing denominator gives 0 instead of a division, and 0.3333 x 4,000 =
  // 1,333.2 becomes 1,333.
  const Case kCases[] = {
      {"above 1 becomes 1", "90000", "80000", "1", "4000"},
      {"no gross income from all sources", "20000", "", "0", "0"},
      {"four places", "1", "3", ".3333", "1333"},
  };
  for (const Case& c : kCases) {
    Fresh();
    OneCountry();
    SetC(168, c.c168);
    SetC(312, c.c312);
    Run();
    EXPECT_EQ(Block(1, 3), Amount(c.ratio)) << c.what << ": got " << rt::Str(Block(1, 3));
    EXPECT_EQ(Block(1, 4), Amount(c.apportioned)) << c.what << ": got " << rt::Str(Block(1, 4));
  }
}

TEST_F(ForeignTaxCredit, DeductionsToApportion) {
  // Itemized with the overall limitation: d = 11,000 - 1,000 = 10,000; 3 percent of 198,033 - 114,700 is
  // 2,500 (below 80 percent of d), q = 0.25: 2,250 + 750 + 1,501 (2,001 x 0.25 = 500.25 -> 500).
  OneCountry();
  A(38) = Amount("3900");
  A(39) = Amount("15000");
  A(40) = Amount("15000");
  A(178) = Amount("10000");
  // Slot 182 above slot 178 is what starts the limitation. The 2,500 reduction is a quarter of the
  // 10,000 exposed to it, so 3,000, 1,000 and 2,001 each lose a quarter.
  A(182) = Amount("11000");
  A(153) = Amount("1000");
  A(155) = Amount("3000");
  A(168) = Amount("2001");
  A(31) = Amount("198033");
  Run();
  EXPECT_EQ(A(3407), Amount("4501"));
  EXPECT_EQ(Block(1, 4), Amount("1150")) << "(4,501 + 100) x 0.25 = 1,150.25";
  EXPECT_EQ(Block(1, 5), Amount("2850")) << "C169 counts when itemized: 1,000 + 1,150 + 500 + 200";

  // Without the overall limitation.
  A(178) = Amount("11000");
  // With slots 178 and 182 equal there is nothing to reduce, so the three deductions count whole:
  // 3,000 + 1,000 + 2,001 = 6,001.
  Run();
  EXPECT_EQ(A(3407), Amount("6001"));

  // An entered deduction line, read as a whole number, replaces it in the countries but not in slot 3407.
  SetC(310, "5000.75");
  // The cents are cut off, not rounded: 5,000.75 becomes 5,000, where rounding would give 5,001.
  // The 100 of other deductions is then added for 5,100.
  Run();
  EXPECT_EQ(A(3407), Amount("6001"));
  EXPECT_EQ(Block(1, 22), Amount("5000"));
  EXPECT_EQ(Block(1, 2), Amount("5100"));
}

TEST_F(ForeignTaxCredit, OrdinaryRuleWithoutForeignIncomeGivesNoCreditAndNoMortgageLimit) {
  OneCountry();
  // The adjustment of -17,800 brings foreign-source taxable income to exactly 0. The 7 in slot 917
  // is a marker that the mortgage credit step would overwrite if it ran.
  SetC(213, "-17800");
  A(917) = Amount("7");
  Run();
  EXPECT_EQ(Block(1, 29), Amount("0"));
  EXPECT_EQ(Block(1, 30), Amount("0"));
  EXPECT_EQ(Block(1, 34), Amount("0"));
  EXPECT_EQ(A(55), Amount("0"));
  EXPECT_EQ(A(917), Amount("7")) << "the mortgage credit limit was not worked out";
}

TEST_F(ForeignTaxCredit, FractionAndTaxAtTheirBounds) {
  // Foreign-source taxable income above taxable income: fraction 1, the whole tax to limit.
  OneCountry();
  // 17,800 / 10,000 = 1.78 is held at 1. The maximum credit of 9,500 then exceeds the 3,600 of
  // taxes, so the taxes decide the credit.
  A(41) = Amount("10000");
  Run();
  EXPECT_EQ(Block(1, 31), Amount("1"));
  EXPECT_EQ(Block(1, 33), Amount("9500"));
  EXPECT_EQ(A(55), Amount("3600")) << "the taxes available";

  // Credits above the tax: the tax to limit is negative and so is the maximum credit.
  Fresh();
  OneCountry();
  // 100 - 500 of care credit leaves -400. The negative figures stay visible in the block, and the
  // floor of 0 shows in slot 55.
  A(52) = Amount("100");
  Run();
  EXPECT_EQ(Block(1, 32), Amount("-400"));
  EXPECT_EQ(Block(1, 33), Amount("-119")) << "0.2967 x -400 = -118.68";
  EXPECT_EQ(A(55), Amount("0"));
}

TEST_F(ForeignTaxCredit, EnteredLimitationRule) {
  OneCountry();
  // This answer replaces the computed income, denominator and tax with C2556, C2555 and C2557:
  // 10,000 / 50,000 = 0.2, and 0.2 x 8,000 = 1,600. Carried and reduced taxes drop out, so the
  // comparison uses the 3,500 paid instead of 3,600.
  SetA(181, "Y");
  SetC(2555, "50000");
  SetC(2556, "10000");
  SetC(2557, "8000");
  Run();
  for (int offset : {25, 26, 27, 28}) EXPECT_EQ(Block(1, offset), Amount("0")) << "offset " << offset;
  EXPECT_EQ(Block(1, 29), Amount("10000"));
  EXPECT_EQ(Block(1, 30), Amount("50000"));
  EXPECT_EQ(Block(1, 31), Amount(".2"));
  EXPECT_EQ(Block(1, 32), Amount("8000"));
  EXPECT_EQ(Block(1, 33), Amount("1600"));
  EXPECT_EQ(Block(1, 34), Amount("1600")) << "smaller of 3,500 paid and 1,600";
  // The ratio slots of all three country positions show 1, but the apportionment does not use that
  // figure: 4,000 x 1 would be 4,000, while offset 4 still holds 1,000 from the ratio of 0.25.
  for (int offset : {3, 8, 13}) EXPECT_EQ(Block(1, offset), Amount("1")) << "ratio at offset " << offset;
  EXPECT_EQ(Block(1, 4), Amount("1000")) << "the processed country keeps its apportionment";
  EXPECT_EQ(A(55), Amount("1600"));
}

TEST_F(ForeignTaxCredit, SecondCategoryHasItsOwnFieldsAndBlock) {
  SetA(183, "Y");
  SetA(182, "2");
  SetD(84, "JAPAN");
  SetC(214, "4000");
  SetC(225, "800");
  // Category 2 has its own entered limitation fields, three above those of category 1: 4,000 /
  // 40,000 = 0.1, times 5,000 is 500, less than the 800 paid.
  SetC(2558, "40000");
  SetC(2559, "4000");
  SetC(2560, "5000");
  Run();
  EXPECT_EQ(Block(2, 0), Amount("4000"));
  EXPECT_EQ(Block(2, 21), Amount("800"));
  EXPECT_EQ(Block(2, 31), Amount(".1"));
  EXPECT_EQ(Block(2, 34), Amount("500"));
  EXPECT_EQ(A(1608), Amount("500"));
  EXPECT_EQ(A(55), Amount("500"));
}

TEST_F(ForeignTaxCredit, CategoryCodesSelectTheirSummarySlot) {
  struct Case {
    const char* code;
    int slot;  // 0: no code slot
  };
  // Codes 1 to 8 map to slot 1606 plus the code, so 3 gives 1609 and 8 gives 1614. A blank code is
  // treated as 1.
  const Case kCases[] = {{"3", 1609}, {"8", 1614}, {" ", 1607}, {"0", 0}, {"9", 0}, {"A", 0}};
  for (const Case& c : kCases) {
    Fresh();
    OneCountry();
    SetA(180, c.code);
    Run();
    // The whole range is read to catch a credit written to a wrong slot as well as one that is
    // absent.
    for (int slot = 1607; slot <= 1614; ++slot) {
      EXPECT_EQ(A(slot), Amount(slot == c.slot ? "2819" : "0")) << "code \"" << c.code << "\": slot " << slot;
    }
    // A code without a slot of its own leaves the category's own credit and the total as they are.
    EXPECT_EQ(Block(1, 34), Amount("2819")) << "code \"" << c.code << "\"";
    EXPECT_EQ(A(1615), Amount("2819")) << "code \"" << c.code << "\"";
    EXPECT_EQ(A(55), Amount("2819")) << "code \"" << c.code << "\"";
  }
}

TEST_F(ForeignTaxCredit, EnteredSummaryAmountsAndTheReduction) {
  SetA(189, "Y");
  // Entered amounts C315 to C322 stand for slots 1607 to 1614 in order. Their sum is 100 + 50 =
  // 150, and C313 takes 30 off it.
  SetC(315, "100");
  SetC(322, "50");
  SetC(313, "30");
  Run();
  EXPECT_EQ(A(1607), Amount("100"));
  EXPECT_EQ(A(1614), Amount("50"));
  EXPECT_EQ(A(1615), Amount("150"));
  EXPECT_EQ(A(1616), Amount("120"));
  EXPECT_EQ(A(55), Amount("120"));

  // A reduction larger than the 150 total gives a credit of 0, not -350.
  SetC(313, "500");
  Run();
  EXPECT_EQ(A(55), Amount("0"));
}

}  // namespace
}  // namespace taxsuite
