/*
 * Checks CALC4797::ComputeForm4797 against worked figures, from the property sales in list 54 to
 * the form's summary, for C, S, P and F returns. Begin picks the bases of a return type; Run turns
 * sales into item lines, loads them and computes the form. The tests then read two blocks: B holds
 * the sale columns and the summary, R the recapture lines and their totals. The blocks are tied
 * together, since the recapture total at R+22 reappears at B+16 and the gain above it, R+23, at
 * B+6. Amounts from other forms and entered fields are set between Begin and Run.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "StageReturn.h"
#include "calc_business/CALC4797.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

// A property-sale item of list 54, its texts at their offsets.
struct Sale {
  // The default dates lie more than five years apart, so a sale is held long unless a test changes
  // them. The other texts start empty, and an empty text is left out of the item line, which is
  // how a missing date or percentage is expressed.
  std::string acquired = "010190", sold = "061595", price, depreciation, cost, section, disposition, input1,
              percentage, input2, input3, section291;
};

std::string ItemLine(const Sale& s) {
  std::string line = "item 54: \"Sale\"";
  // What input1 means depends on the item: L or S for an ordinary sale, a replacement depreciation
  // for section 1245, additional depreciation for section 1250 and the starting amount for
  // sections 1252, 1254 and 1255. The table points into the caller's Sale, so it must not outlive
  // this call.
  const std::pair<int, const std::string*> fields[] = {
      {34, &s.acquired},   {40, &s.sold},    {46, &s.price},       {53, &s.depreciation},
      {60, &s.cost},       {67, &s.section}, {69, &s.disposition}, {70, &s.input1},
      {77, &s.percentage}, {84, &s.input2},  {91, &s.input3},      {98, &s.section291}};
  for (const auto& [offset, text] : fields) {
    if (!text->empty()) line += " @" + std::to_string(offset) + "=\"" + *text + "\"";
  }
  return line + "\n";
}

// Bases of the form's table: B, R, D, K, I.
struct Type {
  const char* letter;
  int b, r, d, k, i;
};
const Type kC = {"C", 618, 648, 348, 612, 722};
const Type kS = {"S", 477, 502, 430, 476, 557};
const Type kP = {"P", 218, 248, 299, 212, 309};
// k is 0 because a fiduciary return has its Form 4684 amounts entered in D1450 and D1451. Check k
// before using it as a slot number.
const Type kF = {"F", 611, 800, 1118, 0, 682};

class Form4797 : public test::StageReturnTest {
 protected:
  void Begin(const Type& t) {
    Fresh();
    t_ = t;
    M().cb.ReturnTypeLetter = t.letter;
  }
  void Run(const std::vector<Sale>& sales = {}) {
    std::string lines;
    for (const Sale& s : sales) lines += ItemLine(s);
    // With no sales nothing is loaded, which the test without a list file depends on.
    if (!lines.empty()) Load(lines);
    CALC4797::ComputeForm4797(M());
  }
  rt::Currency& B(int k) { return A(t_.b + k); }
  rt::Currency& R(int k) { return A(t_.r + k); }
  void SetD(int offset, const std::string& v) { Set("D" + std::to_string(t_.d + offset), v); }
  // Used in failure messages and also to compare two runs as a whole, so a slot outside these two
  // ranges would escape that comparison.
  std::string Blocks() {
    std::string s = " B:";
    for (int k = 0; k <= 25; ++k) s += " " + std::to_string(k) + "=" + rt::Str(B(k));
    s += " R:";
    for (int k = 4; k <= 31; ++k) s += " " + std::to_string(k) + "=" + rt::Str(R(k));
    return s;
  }
  Type t_ = kP;
};

// The cost is fixed at 1,000 with no depreciation, so the price alone sets the result: 1,100 is a
// gain of 100 and 900 a loss of 100.
Sale Plain(const std::string& acquired, const std::string& sold, const std::string& price) {
  Sale s;
  s.acquired = acquired;
  s.sold = sold;
  s.price = price;
  s.cost = "1000";
  return s;
}

// More than 365 days is long. A blank date on either side also counts as long, unlike casualty
// property without an acquired date, which Form 4684 treats as short. L or S in input 1 overrides
// the dates. Losses are held as positive amounts in columns of their own, B+0 for long and B+12
// for short, next to the gains in B+1 and B+13.
TEST_F(Form4797, HoldingPeriodOfOtherProperty) {
  struct Case {
    const char* name;
    Sale sale;
    int longLoss, longGain, shortLoss, shortGain;
  };
  Sale forcedLong = Plain("010195", "060195", "1100");
  forcedLong.input1 = "L";
  Sale forcedShort = Plain("010190", "060195", "900");
  forcedShort.input1 = "S";
  const Case kCases[] = {
      {"365 days", Plain("010195", "010196", "1100"), 0, 0, 0, 100},
      {"366 days", Plain("010195", "010296", "1100"), 0, 100, 0, 0},
      {"365 days, a loss", Plain("010195", "010196", "900"), 0, 0, 100, 0},
      {"366 days, a loss", Plain("010195", "010296", "900"), 100, 0, 0, 0},
      {"no date acquired", Plain("", "010196", "1100"), 0, 100, 0, 0},
      {"no date sold", Plain("010195", "", "1100"), 0, 100, 0, 0},
      {"short dates, input L", forcedLong, 0, 100, 0, 0},
      {"long dates, input S", forcedShort, 0, 0, 100, 0},
  };
  for (const Case& c : kCases) {
    Begin(kP);
    Run({c.sale});
    EXPECT_EQ(B(0), rt::Currency::FromInt(c.longLoss)) << c.name << Blocks();
    EXPECT_EQ(B(1), rt::Currency::FromInt(c.longGain)) << c.name << Blocks();
    EXPECT_EQ(B(12), rt::Currency::FromInt(c.shortLoss)) << c.name << Blocks();
    EXPECT_EQ(B(13), rt::Currency::FromInt(c.shortGain)) << c.name << Blocks();
  }
}

// One recapture item: the R slots it fills, the total recapture and the gain above it.
struct RecaptureCase {
  const char* name;
  Sale sale;
  // An offset from 4 to 20 or 27 to 31 that is not listed is expected to be 0, so a case also
  // proves that the other sections' lines stay empty. Offsets 27 to 31 count the items of sections
  // 1245, 1250, 1252, 1254 and 1255.
  std::vector<std::pair<int, int>> slots;  // R offset and amount
  int recapture, above;
};

// Keeps the default dates, because recapture applies to property held long. The gain is price -
// cost + depreciation, and a blank depreciation adds nothing.
Sale Recapture(const std::string& section, const std::string& price, const std::string& depreciation,
               const std::string& cost, const std::string& input1, const std::string& percentage = "",
               const std::string& input2 = "") {
  Sale s;
  s.section = section;
  s.price = price;
  s.depreciation = depreciation;
  s.cost = cost;
  s.input1 = input1;
  s.percentage = percentage;
  s.input2 = input2;
  return s;
}

// R+4 is the gain and limits the recapture: 5,000 - 10,000 + 9,000 = 4,000 cuts a depreciation of
// 9,000 at R+5 to 4,000 at R+6. A blank percentage means 100 for section 1250 but 0 for section
// 1252. Section 1250 rounds to a whole percent, so 49.6 gives 20,000 x 50 / 100 = 10,000. Once
// additional depreciation exceeds the gain, R+9 is negative and R+10 and R+11 stay 0.
const RecaptureCase kRecaptureCases[] = {
    // 15,000 - 10,000 + 6,000
    {"1245",
     Recapture("45", "15000", "6000", "10000", ""),
     {{4, 11000}, {5, 6000}, {6, 6000}, {27, 1}},
     6000,
     5000},
    {"1245, input 1 replaces the depreciation",
     Recapture("45", "15000", "6000", "10000", "4000"),
     {{4, 9000}, {5, 4000}, {6, 4000}, {27, 1}},
     4000,
     5000},
    {"1245, depreciation above the gain",
     Recapture("45", "5000", "9000", "10000", ""),
     {{4, 4000}, {5, 9000}, {6, 4000}, {27, 1}},
     4000,
     0},
    // 300,000 - 250,000 + 90,000 = 140,000; additional 20,000 at 100 percent; 120,000 against input 2.
    {"1250, blank percentage is 100",
     Recapture("50", "300000", "90000", "250000", "20000", "", "15000"),
     {{4, 140000}, {7, 20000}, {8, 20000}, {9, 120000}, {10, 15000}, {11, 15000}, {13, 35000}, {28, 1}},
     35000,
     105000},
    {"1250, 150 percent capped at 100",
     Recapture("50", "300000", "90000", "250000", "20000", "150", "15000"),
     {{4, 140000}, {7, 20000}, {8, 20000}, {9, 120000}, {10, 15000}, {11, 15000}, {13, 35000}, {28, 1}},
     35000,
     105000},
    {"1250, 49.6 percent is 50",
     Recapture("50", "300000", "90000", "250000", "20000", "49.6", "15000"),
     {{4, 140000}, {7, 20000}, {8, 10000}, {9, 120000}, {10, 15000}, {11, 15000}, {13, 25000}, {28, 1}},
     25000,
     115000},
    {"1250, additional depreciation above the gain",
     Recapture("50", "300000", "90000", "250000", "150000", "", "15000"),
     {{4, 140000}, {7, 150000}, {8, 140000}, {9, -10000}, {13, 140000}, {28, 1}},
     140000,
     0},
    {"1250, inputs at 77 to 98 all blank",
     Recapture("50", "300000", "90000", "250000", "20000"),
     {{4, 140000}, {7, 20000}, {8, 20000}, {13, 20000}, {28, 1}},
     20000,
     120000},
    // 80,000 - 50,000 = 30,000; 12,000 x 60 percent.
    {"1252",
     Recapture("52", "80000", "", "50000", "12000", "60"),
     {{4, 30000}, {14, 12000}, {15, 7200}, {16, 7200}, {29, 1}},
     7200,
     22800},
    {"1252, blank percentage is 0",
     Recapture("52", "80000", "", "50000", "12000"),
     {{4, 30000}, {14, 12000}, {29, 1}},
     0,
     30000},
    {"1252, 150 percent capped at 100",
     Recapture("52", "80000", "", "50000", "12000", "150"),
     {{4, 30000}, {14, 12000}, {15, 12000}, {16, 12000}, {29, 1}},
     12000,
     18000},
    {"1254",
     Recapture("54", "40000", "", "25000", "9000"),
     {{4, 15000}, {17, 9000}, {18, 9000}, {30, 1}},
     9000,
     6000},
    {"1254, input above the gain",
     Recapture("54", "40000", "", "25000", "20000"),
     {{4, 15000}, {17, 20000}, {18, 15000}, {30, 1}},
     15000,
     0},
    {"1255",
     Recapture("55", "20000", "", "14000", "2500"),
     {{4, 6000}, {19, 2500}, {20, 2500}, {31, 1}},
     2500,
     3500},
};

TEST_F(Form4797, EachRecaptureSection) {
  for (const RecaptureCase& c : kRecaptureCases) {
    Begin(kP);
    Run({c.sale});
    for (int k = 4; k <= 31; ++k) {
      // These offsets hold the totals and two results of entered fields, not lines of a single
      // section; the totals are checked after the loop.
      if (k >= 21 && k <= 26) continue;
      int expected = 0;
      for (const auto& [offset, amount] : c.slots) {
        if (offset == k) expected = amount;
      }
      EXPECT_EQ(R(k), rt::Currency::FromInt(expected)) << c.name << ": R+" << k << Blocks();
    }
    EXPECT_EQ(R(21), R(4)) << c.name;
    EXPECT_EQ(R(22), rt::Currency::FromInt(c.recapture)) << c.name << Blocks();
    EXPECT_EQ(R(23), rt::Currency::FromInt(c.above)) << c.name << Blocks();
    EXPECT_EQ(R(24), rt::Currency::FromInt(0)) << c.name;
    // The gain is divided here: in the first case 11,000 becomes 5,000 in the section 1231 part at
    // B+6 and 6,000 of ordinary income at B+16.
    EXPECT_EQ(B(6), rt::Currency::FromInt(c.above)) << c.name;
    EXPECT_EQ(B(16), rt::Currency::FromInt(c.recapture)) << c.name;
    // A recapture item that also entered a sale column would be counted twice. The columns hold
    // positive amounts, so a sum of 0 cannot come from two that cancel.
    EXPECT_EQ(B(0) + B(1) + B(12) + B(13), rt::Currency::FromInt(0)) << c.name << ": not in the sale columns";
  }
}

TEST_F(Form4797, Section1252ProductInCurrencyDivisionInDoublePrecision) {
  // 1,234.56 x 33 = 40,740.48; / 100 = 407.4048; + 0.5, whole part 407.
  Begin(kP);
  Run({Recapture("52", "80000", "", "50000", "1234.56", "33")});
  // Adding 0.5 and dropping the fraction rounds to the nearest dollar; 407.9048 still gives 407.
  EXPECT_EQ(R(15), rt::Currency::FromInt(407)) << Blocks();
}

TEST_F(Form4797, CorporationAddsTheSection291Amount) {
  Begin(kC);
  Sale s = Recapture("50", "300000", "90000", "250000", "20000", "", "15000");
  s.section291 = "5000";
  Run({s});
  // R+13 adds up the parts: 20,000 additional depreciation, 15,000 from input 2 and the 5,000 of
  // section 291 make 40,000.
  EXPECT_EQ(R(12), rt::Currency::FromInt(5000)) << Blocks();
  EXPECT_EQ(R(13), rt::Currency::FromInt(40000)) << Blocks();
  // A partnership takes no section 291 amount.
  Begin(kP);
  Run({s});
  EXPECT_EQ(R(12), rt::Currency::FromInt(0)) << Blocks();
  EXPECT_EQ(R(13), rt::Currency::FromInt(35000)) << Blocks();
}

// R+9 to R+13 of a section 1250 item never come from an item before it: every order of two and three items
// gives each its own recapture, and the last one's lines stand.
TEST_F(Form4797, Section1250LinesBelongToEachItem) {
  struct Item {
    Sale sale;
    // R+12 is left out because it is the section 291 amount, which the partnership used here does
    // not take. The last entry, R+13, is the item's recapture and also feeds the expected totals.
    std::array<int, 6> r;  // R+7 to R+11 and R+13
    int gain;
  };
  // The office building: 300,000 - 250,000 + 90,000 = 140,000; 20,000 at 100 %; 120,000 against 15,000.
  const Item office = {Recapture("50", "300000", "90000", "250000", "20000", "", "15000"),
                       {20000, 20000, 120000, 15000, 15000, 35000},
                       140000};
  // A warehouse: 115,000 - 105,000 + 5,000 = 15,000, all of it additional depreciation (input 1 of 20,000),
  // so R+10 and R+11 are 0 though input 2 holds 3,000; R+9 is 15,000 - 20,000 = -5,000.
  const Item warehouse = {Recapture("50", "115000", "5000", "105000", "20000", "", "3000"),
                          {20000, 15000, -5000, 0, 0, 15000},
                          15000};
  // A store: 200,000 - 180,000 + 40,000 = 60,000; 10,000 at 50 % = 5,000; 50,000 against 8,000.
  const Item store = {Recapture("50", "200000", "40000", "180000", "10000", "50", "8000"),
                      {10000, 5000, 50000, 8000, 8000, 13000},
                      60000};
  const std::vector<std::vector<const Item*>> kOrders = {
      {&office, &warehouse},         {&warehouse, &office},         {&office, &warehouse, &store},
      {&office, &store, &warehouse}, {&warehouse, &office, &store}, {&warehouse, &store, &office},
      {&store, &office, &warehouse}, {&store, &warehouse, &office}, {&warehouse, &store},
      {&store, &warehouse}};
  // R+7 to R+13 describe one item and are replaced by the next, while R+21 to R+23 and the count
  // at R+28 run over the whole list. Office then warehouse gives a gain of 155,000, a recapture of
  // 35,000 + 15,000 = 50,000 and 105,000 above it. If the office's 15,000 at R+11 were still
  // counted for the warehouse, the recapture total would be too high, whichever item came last.
  for (const auto& order : kOrders) {
    std::vector<Sale> sales;
    int gain = 0, recapture = 0;
    std::string names;
    for (const Item* item : order) {
      sales.push_back(item->sale);
      gain += item->gain;
      recapture += item->r[5];
      names += item == &office ? " office" : item == &warehouse ? " warehouse" : " store";
    }
    Begin(kP);
    Run(sales);
    const Item& last = *order.back();
    const int kOffsets[] = {7, 8, 9, 10, 11, 13};
    for (std::size_t n = 0; n < last.r.size(); ++n) {
      EXPECT_EQ(R(kOffsets[n]), rt::Currency::FromInt(last.r[n]))
          << names << ": R+" << kOffsets[n] << Blocks();
    }
    EXPECT_EQ(R(21), rt::Currency::FromInt(gain)) << names << Blocks();
    EXPECT_EQ(R(22), rt::Currency::FromInt(recapture)) << names << Blocks();
    EXPECT_EQ(R(23), rt::Currency::FromInt(gain - recapture)) << names << Blocks();
    EXPECT_EQ(R(28), rt::Currency::FromInt(static_cast<int64_t>(order.size()))) << names;
    EXPECT_EQ(B(6), rt::Currency::FromInt(gain - recapture)) << names;
    EXPECT_EQ(B(16), rt::Currency::FromInt(recapture)) << names;
  }
}

TEST_F(Form4797, RecapturePropertyWithoutAGainOrHeldShortIsAnOrdinarySale) {
  // A section 1245 loss held long: a section 1231 loss, no recapture and no count.
  Begin(kP);
  // 5,000 - 8,000 + 1,000 = -2,000. R+4 still shows the result, but the loss goes to the long
  // column as a positive amount and stays out of the recapture totals.
  Run({Recapture("45", "5000", "1000", "8000", "")});
  EXPECT_EQ(B(0), rt::Currency::FromInt(2000)) << Blocks();
  EXPECT_EQ(R(4), rt::Currency::FromInt(-2000));
  EXPECT_EQ(R(27), rt::Currency::FromInt(0));
  EXPECT_EQ(R(21), rt::Currency::FromInt(0));
  // A gain held one year or less: an ordinary gain with the depreciation of input 1.
  Begin(kP);
  // Input 1 replaces the depreciation of 1,000 here too: 9,500 - 9,000 + 2,000 = 2,500. The dates
  // are about nine months apart, so the whole gain is short.
  Sale s = Recapture("45", "9500", "1000", "9000", "2000");
  s.acquired = "020195";
  s.sold = "111595";
  Run({s});
  EXPECT_EQ(B(13), rt::Currency::FromInt(2500)) << Blocks();
  EXPECT_EQ(R(27), rt::Currency::FromInt(0));
}

TEST_F(Form4797, CasualtyInstallmentAndTradedSalesAddNothingToTheColumns) {
  Sale casualty = Plain("010190", "061595", "1500");
  casualty.disposition = "C";
  Sale installment = Plain("010190", "061595", "1500");
  installment.disposition = "I";
  Begin(kP);
  // If the dispositions were ignored, the first two sales would each add a gain of 500 to B+1. The
  // three spellings of the price show that neither letter case nor a leading blank matters.
  Run({casualty, installment, Plain("010190", "061595", "TRADED"), Plain("010190", "061595", " traded"),
       Plain("010195", "061595", "Traded")});
  EXPECT_EQ(B(0) + B(1) + B(12) + B(13), rt::Currency::FromInt(0)) << Blocks();

  // Recapture items: a casualty's gain above recapture goes to R+24; an installment sale's to neither.
  Sale recaptureCasualty = Recapture("45", "12000", "3000", "10000", "");
  recaptureCasualty.disposition = "C";
  Sale recaptureInstallment = Recapture("45", "10000", "2000", "10000", "");
  recaptureInstallment.disposition = "I";
  Begin(kP);
  // The casualty has a gain of 12,000 - 10,000 + 3,000 = 5,000, with 3,000 recaptured, and the
  // installment item's gain of 2,000 is recaptured whole. Both count in R+21 and R+22. The
  // casualty's remaining 2,000 goes to R+24, where Form 4684 picks it up.
  Run({recaptureCasualty, recaptureInstallment});
  EXPECT_EQ(R(21), rt::Currency::FromInt(7000)) << Blocks();
  EXPECT_EQ(R(22), rt::Currency::FromInt(5000)) << Blocks();
  EXPECT_EQ(R(23), rt::Currency::FromInt(0)) << Blocks();
  EXPECT_EQ(R(24), rt::Currency::FromInt(2000)) << Blocks();
  EXPECT_EQ(R(27), rt::Currency::FromInt(2));
}

// The summary from the other forms' slots and the entered fields, with no sales.
TEST_F(Form4797, SummaryOfEachReturnType) {
  struct Case {
    Type t;
    int b2, b7, b8, b9, b17, b18, b22, b23, b24, b25;
  };
  // In the partnership row the entered loss of 1,200 against 500 of gains gives -700 at B+9. Its
  // ordinary losses are 700 + 100 = 800, its ordinary gains 1,410, and the net at B+24 is 610. An
  // S return also takes the 3,000 of Form 4684 into the section 1231 part: 3,500 - 1,200 = 2,300.
  const Case kCases[] = {
      // Partnership: no Form 4684 gain in the section 1231 part; casualty lines 31, 38a and 38b ordinary.
      {kP, 0, 1200, 500, -700, 800, 400, 800, 1410, 610, 0},
      {kS, 3000, 1200, 3500, 2300, 800, 400, 800, 1410, 610, 0},
      // Corporation: lines 31 and 38a (it has no 38b); the net section 1231 gain goes to Schedule D.
      // 200 + 400 + 60 + 500 + 250 = 1,410 against 700.
      {kC, 3000, 1200, 3500, 2300, 700, 400, 700, 1410, 710, 2300},
      // Fiduciary: entered Form 4684 amounts; its long-term columns kept (100 and 50).
      {kF, 3000, 1300, 3550, 2250, 700, 0, 700, 1010, 310, 2250},
  };
  for (const Case& c : kCases) {
    Begin(c.t);
    if (c.t.k) {
      A(c.t.k) = rt::Currency::FromInt(3000);
      A(c.t.k - 15) = rt::Currency::FromInt(-700);
      A(c.t.k - 2) = rt::Currency::FromInt(400);
      A(c.t.k - 1) = rt::Currency::FromInt(-100);
    } else {
      Set("D1450", "3000");
      Set("D1451", "-700");
      // These join the summary: losses 100 + 1,200 = 1,300 at B+7 and gains 50 + 3,000 + 500 =
      // 3,550 at B+8.
      B(0) = rt::Currency::FromInt(100);
      B(1) = rt::Currency::FromInt(50);
    }
    A(c.t.i + 2) = rt::Currency::FromInt(200);
    A(c.t.i + 3) = rt::Currency::FromInt(500);
    A(c.t.i + 5) = rt::Currency::FromInt(60);
    // The sign chooses the column: a negative D+0 becomes a positive loss at B+4, and B+5 stays 0.
    SetD(0, "-1200");
    SetD(6, "500");
    SetD(7, "250");
    // D+10 is taken from D+8 and D+11 from D+9: 3,000 - 1,800 = 1,200 at R+25 and 2,500 - 900 =
    // 1,600 at R+26.
    SetD(8, "3000");
    SetD(9, "2500");
    SetD(10, "1800");
    SetD(11, "900");
    B(14) = rt::Currency::FromInt(9);  // cleared first
    Run();
    const char* t = c.t.letter;
    EXPECT_EQ(B(2), rt::Currency::FromInt(c.b2)) << t << Blocks();
    EXPECT_EQ(B(3), rt::Currency::FromInt(500)) << t;
    EXPECT_EQ(B(4), rt::Currency::FromInt(1200)) << t;
    EXPECT_EQ(B(5), rt::Currency::FromInt(0)) << t;
    EXPECT_EQ(B(7), rt::Currency::FromInt(c.b7)) << t << Blocks();
    EXPECT_EQ(B(8), rt::Currency::FromInt(c.b8)) << t << Blocks();
    EXPECT_EQ(B(9), rt::Currency::FromInt(c.b9)) << t << Blocks();
    EXPECT_EQ(B(13), rt::Currency::FromInt(200)) << t;
    EXPECT_EQ(B(14), rt::Currency::FromInt(0))
        << t << ": a net gain, or a partnership's net loss, carries no loss";
    EXPECT_EQ(B(17), rt::Currency::FromInt(c.b17)) << t << Blocks();
    EXPECT_EQ(B(18), rt::Currency::FromInt(c.b18)) << t << Blocks();
    EXPECT_EQ(B(19), rt::Currency::FromInt(60)) << t;
    EXPECT_EQ(B(20), rt::Currency::FromInt(0)) << t;
    EXPECT_EQ(B(21), rt::Currency::FromInt(500)) << t;
    EXPECT_EQ(B(22), rt::Currency::FromInt(c.b22)) << t << Blocks();
    EXPECT_EQ(B(23), rt::Currency::FromInt(c.b23)) << t << Blocks();
    EXPECT_EQ(B(24), rt::Currency::FromInt(c.b24)) << t << Blocks();
    EXPECT_EQ(B(25), rt::Currency::FromInt(c.b25)) << t << Blocks();
    EXPECT_EQ(R(25), rt::Currency::FromInt(1200)) << t;
    EXPECT_EQ(R(26), rt::Currency::FromInt(1600)) << t;
  }
}

// The look-back of prior years' losses, entered negative in D+1 and D+3, against a net gain or loss from a
// like-kind exchange.
TEST_F(Form4797, PriorYearSection1231Losses) {
  struct Case {
    const char* name;
    Type t;
    const char* net;
    const char* flag59;
    const char* prior;  // split over D+1 and D+3
    int b10, b11, b14, b15, b25;
  };
  // For a corporation with a gain of 2,300 and prior losses of 1,000, B+15 turns 1,000 into
  // ordinary income and 1,300 remains at B+11 and B+25. Losses of 3,000 are limited to the gain,
  // so B+15 is 2,300 and nothing remains. An S return makes this look-back with A59 at Y but not
  // at N, and the partnership does not make it even with Y.
  const Case kCases[] = {
      {"C net loss", kC, "-700", "", "-500", 0, 0, 700, 0, 0},
      {"C losses above the gain", kC, "2300", "", "-1500", 3000, 0, 0, 2300, 0},
      {"C losses below the gain", kC, "2300", "", "-500", 1000, 1300, 0, 1000, 1300},
      {"C no losses", kC, "2300", "", "0", 0, 0, 0, 0, 2300},
      {"S losses below the gain", kS, "2300", "Y", "-500", 1000, 1300, 0, 0, 0},
      // With the gain used up by the prior losses, line 13 takes the gain, not the losses.
      {"S losses above the gain", kS, "2300", "Y", "-1500", 3000, 0, 0, 2300, 0},
      {"S 8,000 of losses on a gain of 5,000", kS, "5000", "Y", "-4000", 8000, 0, 0, 5000, 0},
      {"S losses equal to the gain", kS, "2300", "Y", "-1150", 2300, 0, 0, 2300, 0},
      {"S no losses", kS, "2300", "Y", "0", 0, 2300, 0, 0, 0},
      {"S flag not set", kS, "2300", "N", "-1500", 0, 0, 0, 0, 0},
      {"S net loss", kS, "-700", "Y", "-1500", 0, 0, 0, 0, 0},
      {"P", kP, "2300", "Y", "-1500", 0, 0, 0, 0, 0},
  };
  for (const Case& c : kCases) {
    Begin(c.t);
    Set("A59", c.flag59);
    SetD(0, c.net);
    // The same text goes into both fields, so -1,500 stands for 3,000 of prior losses, which B+10
    // shows as a positive amount.
    SetD(1, c.prior);
    SetD(3, c.prior);
    Run();
    EXPECT_EQ(B(10), rt::Currency::FromInt(c.b10)) << c.name << Blocks();
    EXPECT_EQ(B(11), rt::Currency::FromInt(c.b11)) << c.name << Blocks();
    EXPECT_EQ(B(14), rt::Currency::FromInt(c.b14)) << c.name << Blocks();
    EXPECT_EQ(B(15), rt::Currency::FromInt(c.b15)) << c.name << Blocks();
    EXPECT_EQ(B(25), rt::Currency::FromInt(c.b25)) << c.name << Blocks();
  }
}

TEST_F(Form4797, ListRecordsWrittenBackUnchangedAndTheSameOnASecondRun) {
  Begin(kP);
  // The meals item is in another list and must come through unchanged, so the file is compared as
  // a whole. The second run starts from the first one's results; totals that were not cleared
  // would double, taking R+22 from 35,000 to 70,000.
  Load(ItemLine(Recapture("50", "300000", "90000", "250000", "20000", "", "15000")) +
       ItemLine(Plain("010190", "061595", "3000")) + "item 4: \"Meals\" 150\n");
  const std::string before = test::ReadFile("TEST.OVF");
  CALC4797::ComputeForm4797(M());
  const std::string first = Blocks();
  CALC4797::ComputeForm4797(M());
  EXPECT_EQ(Blocks(), first);
  EXPECT_EQ(test::ReadFile("TEST.OVF"), before);
  EXPECT_EQ(B(1), rt::Currency::FromInt(2000));
  EXPECT_EQ(R(22), rt::Currency::FromInt(35000));
}

TEST_F(Form4797, NoListFileStillBuildsTheSummary) {
  Begin(kP);
  // A count left from earlier work has to be cleared even when there is no list to read.
  R(27) = rt::Currency::FromInt(4);
  SetD(0, "800");
  Run();
  EXPECT_EQ(R(27), rt::Currency::FromInt(0));
  EXPECT_EQ(B(9), rt::Currency::FromInt(800));
  // Computing the form must not create the list file as a side effect.
  EXPECT_FALSE(std::filesystem::exists("TEST.OVF"));
}

}  // namespace
}  // namespace taxsuite
