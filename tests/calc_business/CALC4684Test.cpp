/*
 * Runs CALC4684::ComputeForm4684 on casualty records built as text and compares the amounts it
 * leaves with worked figures, for C, S and P returns. A test calls Begin first, which chooses the
 * return type whose bases the other helpers read. Casualty then turns a set of properties into one
 * record line, and Run loads the lines and computes the form. Results are read by offset from the
 * type's base, or by absolute number for the loss of a single casualty. Form 4684 and Form 4797
 * feed each other, so some tests also load a property sale or go on to Form 4797 and page 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageReturn.h"
#include "calc_business/CALC4684.h"
#include "calc_business/CALC4797.h"
#include "calc_business/CCOMP06.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

// The casualty fields of a return type, as the form's table gives them.
struct Type {
  const char* letter;
  // l is the base for offsets -3 to 24, so a partnership's L+12 is 200 and its L+24 is 212.
  // Casualty n has its loss at firstLoss + n - 1, up to the tenth. The date, description, amount
  // and kind members are the first numbers of runs of fields in the data file.
  int l, firstLoss, file, date, description, amount, kind;  // kind 0: none
};
const Type kC = {"C", 588, 152, 2, 50, 17, 436, 0};
const Type kS = {"S", 452, 705, 4, 36, 18, 284, 104};
const Type kP = {"P", 188, 625, 4, 15, 18, 228, 112};

// Amounts are whole dollars; before and after are the values on either side of the casualty. A
// brace list that stops at after gets kind "B", business, while a blank kind means
// income-producing property where the return type has that field.
struct Property {
  std::string description, acquired;
  int basis, reimbursement, before, after;
  std::string kind = "B";
};

class Form4684 : public test::StageReturnTest {
 protected:
  void Begin(const Type& t, const std::string& year = "95") {
    Fresh();
    t_ = t;
    M().cb.ReturnTypeLetter = t.letter;
    M().cb.TaxYearDigits = year;
    // The list has to cover what Casualty writes: the casualty date and 12 acquired dates make 13
    // C fields, and 12 properties of four amounts make 48 D fields. For a partnership that is C15
    // to C27, F18 to F29, D228 to D275 and A112 to A123.
    std::vector<std::string> fields;
    auto add = [&](char cls, int first, int count) {
      for (int i = 0; i < count; ++i) fields.push_back(std::string(1, cls) + std::to_string(first + i));
    };
    add('C', t.date, 13);
    add('F', t.description, 12);
    add('D', t.amount, 48);
    if (t.kind) add('A', t.kind, 12);
    DataFile(t.file, fields);
  }
  // One casualty record line of properties k = 0, 1, ...
  std::string Casualty(const std::string& date, const std::vector<Property>& properties) {
    std::string line =
        "record " + std::to_string(t_.file) + ": C" + std::to_string(t_.date) + "=\"" + date + "\"";
    auto field = [&](char cls, int n, const std::string& v) {
      line += " " + std::string(1, cls) + std::to_string(n) + "=\"" + v + "\"";
    };
    // The acquired dates start one field late because the first date field is the casualty's own.
    // A partnership's property 1 becomes F19, C17, D232 to D235 and A113. More than 12 properties
    // would run past the fields Begin declares.
    for (std::size_t k = 0; k < properties.size(); ++k) {
      const Property& p = properties[k];
      const int i = static_cast<int>(k);
      field('F', t_.description + i, p.description);
      field('C', t_.date + 1 + i, p.acquired);
      const int amounts[] = {p.basis, p.reimbursement, p.before, p.after};
      for (int j = 0; j < 4; ++j) field('D', t_.amount + 4 * i + j, std::to_string(amounts[j]));
      if (t_.kind) field('A', t_.kind + i, p.kind);
    }
    return line + "\n";
  }
  void Run(const std::string& records) {
    Load(records);
    CALC4684::ComputeForm4684(M());
  }
  rt::Currency& L(int offset) { return A(t_.l + offset); }
  std::string Summary() {
    std::string s;
    // Starts below the base because the third casualty's spare row and the two counts lie at -3 to
    // -1.
    for (int k = -3; k <= 24; ++k)
      s += " L" + std::string(k < 0 ? "" : "+") + std::to_string(k) + "=" + rt::Str(L(k));
    return s;
  }
  Type t_ = kP;
};

// A loss of 1,000 on business property destroyed outright.
Property Lost(const std::string& acquired, int basis = 1000) {
  // The decline in value equals the basis and nothing is reimbursed, so the loss is the basis
  // itself.
  return {"Machine", acquired, basis, 0, basis, 0};
}

// Property is long when held for more days than the tax year has, so 366 days is long in 1995 but
// short in 1996, whose span takes in February 29. The 1,000 must land in one class and leave the
// other at 0, with L-2 counting short casualties and L-1 long ones.
TEST_F(Form4684, HoldingPeriodAgainstTheDaysOfTheTaxYear) {
  struct Case {
    const char* year;
    const char* casualty;
    const char* acquired;
    bool isLong;
  };
  const Case kCases[] = {
      {"95", "091295", "091294", false},  // 365 days
      {"95", "091295", "091194", true},   // 366 days
      {"95", "091295", "", false},        // no date: 0 days
      {"96", "091296", "091295", false},  // 366 days in a year of 366
      {"96", "091296", "091195", true},   // 367
  };
  for (const Case& c : kCases) {
    Begin(kP, c.year);
    Run(Casualty(c.casualty, {Lost(c.acquired)}));
    const std::string what = std::string(c.year) + " " + c.acquired + "-" + c.casualty + ":" + Summary();
    EXPECT_EQ(L(CALC4684::L::kShortA), rt::Currency::FromInt(c.isLong ? 0 : 1000)) << what;
    EXPECT_EQ(L(CALC4684::L::kLongA), rt::Currency::FromInt(c.isLong ? 1000 : 0)) << what;
    EXPECT_EQ(L(-2), rt::Currency::FromInt(c.isLong ? 0 : 1)) << what;
    EXPECT_EQ(L(-1), rt::Currency::FromInt(c.isLong ? 1 : 0)) << what;
  }
}

// The loss is the lesser of basis and decline in value, less the reimbursement: a basis of 5,000,
// a decline of 4,000 - 1,000 = 3,000 and 1,000 reimbursed give 2,000. A reimbursement above the
// basis gives a gain of the excess, 7,000 - 5,000 = 2,000, and no loss.
TEST_F(Form4684, GainOrLossOfAProperty) {
  struct Case {
    const char* name;
    Property p;
    int businessLoss, incomeLoss, gain;
  };
  const Case kCases[] = {
      {"destroyed outright: the whole basis", {"Barn", "010190", 5000, 1000, 8000, 0}, 4000, 0, 0},
      {"decline below the basis", {"Barn", "010190", 5000, 1000, 4000, 1000}, 2000, 0, 0},
      {"decline above the basis", {"Barn", "010190", 5000, 1000, 9000, 1000}, 4000, 0, 0},
      {"value rose: no loss", {"Barn", "010190", 5000, 1000, 1000, 3000}, 0, 0, 0},
      {"reimbursed above the basis", {"Barn", "010190", 5000, 7000, 9000, 1000}, 0, 0, 2000},
      {"reimbursed the basis exactly", {"Barn", "010190", 5000, 5000, 9000, 1000}, 0, 0, 0},
      {"income-producing property", {"Barn", "010190", 5000, 1000, 4000, 1000, " "}, 0, 2000, 0},
  };
  for (const Case& c : kCases) {
    Begin(kP);
    Run(Casualty("061595", {c.p}));
    EXPECT_EQ(L(12), rt::Currency::FromInt(c.businessLoss)) << c.name << Summary();
    EXPECT_EQ(L(13), rt::Currency::FromInt(c.incomeLoss)) << c.name << Summary();
    EXPECT_EQ(L(14), rt::Currency::FromInt(c.gain)) << c.name << Summary();
    EXPECT_EQ(L(18) + L(19) + L(20), rt::Currency::FromInt(c.businessLoss + c.incomeLoss + c.gain)) << c.name;
    // Slot 625 is the partnership's firstLoss. It joins business and income-producing losses and
    // leaves gains out, so the case with a gain of 2,000 expects 0 here.
    EXPECT_EQ(A(625), rt::Currency::FromInt(c.businessLoss + c.incomeLoss))
        << c.name << ": the casualty's losses";
  }
}

// For long property, row a starts at L+12, row b at L+15 and the class totals at L+18. Up to two
// casualties keep a row each, so 1,000 and 2,000 stand apart above a total of 3,000.
TEST_F(Form4684, OneTwoAndThreeCasualties) {
  Begin(kP);
  Run(Casualty("061595", {Lost("010190", 1000)}));
  EXPECT_EQ(L(12), rt::Currency::FromInt(1000));
  EXPECT_EQ(L(18), rt::Currency::FromInt(1000));
  EXPECT_EQ(L(-1), rt::Currency::FromInt(1));
  EXPECT_EQ(A(625), rt::Currency::FromInt(1000));

  Begin(kP);
  Run(Casualty("061595", {Lost("010190", 1000)}) + Casualty("071595", {Lost("010190", 2000)}));
  EXPECT_EQ(L(12), rt::Currency::FromInt(1000)) << Summary();
  EXPECT_EQ(L(15), rt::Currency::FromInt(2000)) << Summary();
  EXPECT_EQ(L(18), rt::Currency::FromInt(3000)) << Summary();
  EXPECT_EQ(L(-1), rt::Currency::FromInt(2));
  EXPECT_EQ(A(625), rt::Currency::FromInt(1000));
  EXPECT_EQ(A(626), rt::Currency::FromInt(2000));

  // The third casualty: rows a and b give way to the class totals in row a; the third's own amounts went
  // to the spare row, whose last two slots then take the counts.
  Begin(kP);
  Run(Casualty("061595", {Lost("010190", 1000)}) + Casualty("071595", {Lost("010190", 2000)}) +
      Casualty("081595", {Lost("010190", 4000)}));
  EXPECT_EQ(L(12), rt::Currency::FromInt(7000)) << Summary();
  EXPECT_EQ(L(15), rt::Currency::FromInt(0)) << Summary();
  EXPECT_EQ(L(18), rt::Currency::FromInt(7000)) << Summary();
  EXPECT_EQ(L(-3), rt::Currency::FromInt(4000)) << Summary();
  EXPECT_EQ(L(-2), rt::Currency::FromInt(0));
  EXPECT_EQ(L(-1), rt::Currency::FromInt(3));
  EXPECT_EQ(A(627), rt::Currency::FromInt(4000));
  // Line 37 -7,000 against no gains: lines 38a and 38b.
  EXPECT_EQ(L(21), rt::Currency::FromInt(-7000));
  EXPECT_EQ(L(22), rt::Currency::FromInt(-7000));
  EXPECT_EQ(L(23), rt::Currency::FromInt(0));
  EXPECT_EQ(L(24), rt::Currency::FromInt(0));
}

// The first casualty has two long properties but raises the long count by one, so the counts are
// one short and two long. Its own slot spans both classes: 1,300 + 500 = 1,800.
TEST_F(Form4684, ACasualtyWithShortAndLongPropertyCountsInEachClass) {
  Begin(kP);
  Run(Casualty("061595", {Lost("010190", 1000), Lost("010195", 500), Lost("010191", 300)}) +
      Casualty("071595", {Lost("010190", 2000)}));
  EXPECT_EQ(L(-2), rt::Currency::FromInt(1));
  EXPECT_EQ(L(-1), rt::Currency::FromInt(2));
  EXPECT_EQ(L(0), rt::Currency::FromInt(500)) << Summary();
  EXPECT_EQ(L(12), rt::Currency::FromInt(1300)) << Summary();
  EXPECT_EQ(L(15), rt::Currency::FromInt(2000)) << Summary();
  EXPECT_EQ(A(625), rt::Currency::FromInt(1800));
}

// A corporation's next slot after its tenth casualty belongs to page 1.
TEST_F(Form4684, CasualtiesPastTheTenthHaveNoSlotButCountInTheTotals) {
  for (const Type& t : {kC, kP}) {
    Begin(t);
    const int next = t.firstLoss + 10;
    // A marker in slot 162 for the corporation and 635 for the partnership; an eleventh loss
    // stored there would replace it with 1,100.
    A(next) = rt::Currency::FromInt(55);
    std::string records;
    // The losses run from 100 to 1,100 and add up to 6,600. Without the eleventh the totals would
    // be 5,500.
    for (int n = 1; n <= 11; ++n) records += Casualty("061595", {Lost("010190", 100 * n)});
    Run(records);
    for (int n = 1; n <= 10; ++n)
      EXPECT_EQ(A(t.firstLoss + n - 1), rt::Currency::FromInt(100 * n)) << t.letter << " casualty " << n;
    EXPECT_EQ(A(next), rt::Currency::FromInt(55)) << t.letter << ": the slot after the tenth";
    EXPECT_EQ(L(18), rt::Currency::FromInt(6600)) << t.letter << Summary();
    EXPECT_EQ(L(12), rt::Currency::FromInt(6600)) << t.letter;
    EXPECT_EQ(L(-1), rt::Currency::FromInt(11)) << t.letter;
  }
}

TEST_F(Form4684, SummaryLines) {
  // Short: gain 500, business loss 300, income-producing loss 200. Long: business loss 1,000 and a gain of
  // 1,000: the equal case goes to line 39.
  Begin(kP);
  Run(Casualty("061595", {{"A", "010195", 1000, 1500, 2000, 0},
                          {"B", "010195", 300, 0, 300, 0},
                          {"C", "010195", 200, 0, 200, 0, " "},
                          {"D", "010190", 1000, 0, 1000, 0},
                          {"E", "010190", 1000, 2000, 2000, 0}}));
  // L+9 nets the short business loss against the short gain, 500 - 300 = 200, while L+10 takes the
  // income-producing loss alone. L+21 holds the long losses before any gain is set against them.
  EXPECT_EQ(L(9), rt::Currency::FromInt(200)) << Summary();
  EXPECT_EQ(L(10), rt::Currency::FromInt(-200)) << Summary();
  EXPECT_EQ(L(20), rt::Currency::FromInt(1000)) << Summary();
  EXPECT_EQ(L(21), rt::Currency::FromInt(-1000)) << Summary();
  EXPECT_EQ(L(22), rt::Currency::FromInt(0)) << Summary();
  EXPECT_EQ(L(23), rt::Currency::FromInt(0)) << Summary();
  EXPECT_EQ(L(24), rt::Currency::FromInt(0)) << Summary();

  // Long losses 3,000 business and 1,000 income-producing against a gain of 2,000: lines 38a and 38b.
  Begin(kP);
  // Losses of 4,000 exceed the gain, so the net is split by kind. The business part absorbs the
  // gain, -3,000 + 2,000 = -1,000 at L+22, and the income-producing 1,000 stays whole at L+23.
  Run(Casualty("061595", {{"D", "010190", 3000, 0, 3000, 0},
                          {"F", "010190", 1000, 0, 1000, 0, " "},
                          {"E", "010190", 1000, 3000, 2000, 0}}));
  EXPECT_EQ(L(21), rt::Currency::FromInt(-4000)) << Summary();
  EXPECT_EQ(L(22), rt::Currency::FromInt(-1000)) << Summary();
  EXPECT_EQ(L(23), rt::Currency::FromInt(-1000)) << Summary();
  EXPECT_EQ(L(24), rt::Currency::FromInt(0)) << Summary();
}

TEST_F(Form4684, CasualtyGainFromTheRecapturePartOfForm4797) {
  // A section 1245 casualty: gain 12,000 - 10,000 + 3,000 = 5,000, recapture 3,000, 2,000 above it; with a
  // long loss of 1,500 line 39 is 500.
  Begin(kP);
  // The item must be in the list before Run computes the form, because L+11 is the casualty gain
  // that Form 4797 leaves at 248 + 24. The load inside Run adds the casualty record beside it.
  Load(
      "item 54: \"Forklift\" @34=\"050190\" @40=\"041095\" @46=\"12000\" @53=\"3000\" @60=\"10000\" "
      "@67=\"45\" "
      "@69=\"C\"\n");
  Run(Casualty("061595", {Lost("010190", 1500)}));
  EXPECT_EQ(L(11), rt::Currency::FromInt(2000)) << Summary();
  EXPECT_EQ(L(20), rt::Currency::FromInt(2000)) << Summary();
  EXPECT_EQ(L(24), rt::Currency::FromInt(500)) << Summary();
  EXPECT_EQ(A(248 + 24), rt::Currency::FromInt(2000));
}

// A corporation's net long-term casualty loss (line 38a) is an ordinary loss of Form 4797 and so of page 1.
TEST_F(Form4684, CorporationLine38aReachesForm4797) {
  constexpr int kB = 618;  // the corporation's Form 4797 lines
  Begin(kC);
  Run(Casualty("061595", {Lost("010190", 5000)}));
  EXPECT_EQ(L(22), rt::Currency::FromInt(-5000)) << Summary();
  CALC4797::ComputeForm4797(M());
  EXPECT_EQ(A(kB + 17), rt::Currency::FromInt(5000));
  EXPECT_EQ(A(kB + 18), rt::Currency::FromInt(0));
  EXPECT_EQ(A(kB + 24), rt::Currency::FromInt(-5000));
  CCOMP06::ComputePage1Form1120(M());
  EXPECT_EQ(A(6), rt::Currency::FromInt(-5000)) << "the Form 4797 line of page 1";
}

TEST_F(Form4684, BasesOfEachReturnType) {
  // Property 0 held long, a business loss of 1,000; property 1 held short, a loss of 400 of kind blank:
  // income-producing for S and P, business for a corporation.
  for (const Type& t : {kC, kS, kP}) {
    Begin(t);
    Run(Casualty("061595", {Lost("010190", 1000), {"Car", "010195", 400, 0, 400, 0, " "}}));
    // A corporation's record has no kind field, so the car's blank kind is never written and its
    // 400 counts as business.
    const bool business = t.kind == 0;
    EXPECT_EQ(A(t.l + 12), rt::Currency::FromInt(1000)) << t.letter;
    EXPECT_EQ(A(t.l + 0), rt::Currency::FromInt(business ? 400 : 0)) << t.letter;
    EXPECT_EQ(A(t.l + 1), rt::Currency::FromInt(business ? 0 : 400)) << t.letter;
    EXPECT_EQ(A(t.l + 9), rt::Currency::FromInt(business ? -400 : 0)) << t.letter;
    EXPECT_EQ(A(t.l + 10), rt::Currency::FromInt(business ? 0 : -400)) << t.letter;
    EXPECT_EQ(A(t.l - 2), rt::Currency::FromInt(1)) << t.letter;
    EXPECT_EQ(A(t.l - 1), rt::Currency::FromInt(1)) << t.letter;
    EXPECT_EQ(A(t.firstLoss), rt::Currency::FromInt(1400)) << t.letter;
    EXPECT_EQ(A(t.l + 22), rt::Currency::FromInt(-1000)) << t.letter;
  }
}

TEST_F(Form4684, MissingDataFileStillRunsForm4797) {
  Begin(kP);
  // Differs from the partnership's own file number, 4, so the last check can tell that the
  // caller's current file is still selected afterwards.
  M().cb.CurrentDataFile = 3;
  // A stale amount: with no casualty loaded the line must come out as 0, not keep the 9.
  L(12) = rt::Currency::FromInt(9);
  Load("item 54: \"Land\" @34=\"010190\" @40=\"061595\" @46=\"3000\" @60=\"1000\"\n");
  CALC4684::ComputeForm4684(M());
  EXPECT_EQ(L(12), rt::Currency::FromInt(0));
  EXPECT_EQ(L(-1), rt::Currency::FromInt(0));
  EXPECT_EQ(A(218 + 1), rt::Currency::FromInt(2000)) << "Form 4797 ran";
  EXPECT_EQ(M().cb.CurrentDataFile, 3);
}

}  // namespace
}  // namespace taxsuite
