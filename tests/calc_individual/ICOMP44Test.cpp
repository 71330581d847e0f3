#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IndividualReturn.h"
#include "TestSupport.h"
#include "calc_individual/ICOMP44.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Cents;
using test::Dollars;

struct Field {
  int number;
  const char* text;
};

// Keeps the call in one place for all tests. Some slots, such as A3, are both input and result, so
// a test that calls this twice on one return starts the second run from the first run's figures.
void ComputeLines(test::IndividualReturn& r) {
  ICOMP44::ComputeIncomeLines(r.M());
}

TEST(ICOMP44, ExemptionBoxesAndCount) {
  struct Case {
    const char* what;
    int16_t filingStatus;
    std::vector<Field> flags;
    int boxes;
  };
  // A5 takes away the filer's own box and A10 the spouse's. A159 adds a spouse's box for a
  // separate filer only: with it status 3 counts 2, while status 4 still counts 1. A159 and A10
  // together cancel out, giving 1.
  const Case kCases[] = {
      {"single", 1, {}, 1},
      {"single, claimed by another (A5)", 1, {{5, "Y"}}, 0},
      {"joint", 2, {}, 2},
      {"joint, spouse claimed by another (A10)", 2, {{10, "Y"}}, 1},
      {"separate", 3, {}, 1},
      {"separate with the spouse's box (A159)", 3, {{159, "Y"}}, 2},
      {"separate with A159 and A10", 3, {{159, "Y"}, {10, "Y"}}, 1},
      {"head of household with A159", 4, {{159, "Y"}}, 1},
  };
  for (const Case& c : kCases) {
    test::IndividualReturn r;
    r.M().cb.FilingStatus = c.filingStatus;
    for (const Field& f : c.flags) r.SetA(f.number, f.text);
    // The dependants come as text in three class B fields, 1 + 2 + 1 = 4, and are added to the
    // boxes for A2: a joint return gives 2 + 4 = 6.
    r.SetB(4, "1");
    r.SetB(5, "2");
    r.SetB(6, "1");
    // A1 has to be replaced, not added to; otherwise the single filer would get 10.
    r.A(1) = Dollars(9);
    ComputeLines(r);
    EXPECT_EQ(r.A(1), Dollars(c.boxes)) << c.what << ": got " << rt::Str(r.A(1));
    EXPECT_EQ(r.A(2), Dollars(c.boxes + 4)) << c.what << ": boxes + 1 + 2 + 1 dependants";
  }
}

// A3 comes in as the W-2 wages and goes out as the whole wage line. P110 and P111 do the same for
// the two shares, which add up to 30,752 + 21,250 = 52,002, 50 less than the line, because A469
// goes to neither person.
TEST(ICOMP44, WagesAndTheirTaxpayerAndSpouseShares) {
  test::IndividualReturn r;
  r.M().cb.FilingStatus = 2;
  r.A(3) = Dollars(50000);  // the W-2 wages as the return comes in
  r.P(110) = Dollars(30000);
  r.P(111) = Dollars(20000);
  r.A(844) = Dollars(100);   // taxpayer's tips
  r.A(852) = Dollars(200);   // spouse's tips
  // An odd amount shows how a joint split works: the taxpayer gets the half rounded up, 501, and
  // the spouse the rest, 500, so the two shares still add up to the whole.
  r.A(674) = Dollars(1001);  // taxable dependent care benefits, joint owner: 501 / 500
  r.SetA(248, "J");
  r.A(469) = Dollars(50);    // wages only, no person column
  r.A(820) = Dollars(301);   // joint halves: 151 / 150
  // The sign is turned: -400 adds 400 to the wages and shows as 400 in A3815.
  r.A(475) = Dollars(-400);  // an excess reimbursement of the spouse (A190 "S")
  r.SetA(190, "S");
  r.A(485) = Dollars(-500);  // not wages: A212 is "Y"
  r.SetA(212, "Y");
  // A485 is kept out of the wages by A212, so this slot must end at 0 and not keep the old 77.
  r.A(3816) = Dollars(77);  // left from an earlier run
  r.P(28) = Dollars(1000);
  r.P(29) = Dollars(2000);
  r.SetC(1672, "75");
  ComputeLines(r);
  // 50,000 + 100 + 200 + 1,001 + 50 + 301 + 400
  EXPECT_EQ(r.A(3), Dollars(52052)) << rt::Str(r.A(3));
  EXPECT_EQ(r.A(3815), Dollars(400));
  EXPECT_EQ(r.A(3816), rt::Currency{});
  EXPECT_EQ(r.P(110), Dollars(30752)) << "30,000 + 501 + 100 + 151: " << rt::Str(r.P(110));
  EXPECT_EQ(r.P(111), Dollars(21250)) << "20,000 + 500 + 200 + 400 + 150: " << rt::Str(r.P(111));
  EXPECT_EQ(r.A(676), Dollars(49052)) << "52,052 - 2,000 - 1,000";
  EXPECT_EQ(r.A(1150), Dollars(3000));
  EXPECT_EQ(r.A(1153), Dollars(75));
}

TEST(ICOMP44, EnteredDependentCareBenefitsSplitByTheirOwnOwnerField) {
  test::IndividualReturn r;
  r.M().cb.FilingStatus = 2;
  r.A(674) = Dollars(800);
  r.SetA(244, "Y");
  r.SetA(247, "S");
  // The two owner fields disagree on purpose. With A244 set the owner comes from A247, so the 800
  // goes to the spouse; reading A248 would put it in P110.
  r.SetA(248, "T");
  ComputeLines(r);
  EXPECT_EQ(r.P(110), rt::Currency{});
  EXPECT_EQ(r.P(111), Dollars(800));
}

// A joint return with every income line; nothing from the data files.
struct SampleIncome : ::testing::Test {
  test::IndividualReturn r;
  // The amounts are nearly all different, so that a line that takes the wrong slot shows up in the
  // totals. Slots marked as not income hold figures that would visibly change A22 if they were
  // added.
  void SetUp() override {
    r.M().cb.FilingStatus = 2;
    r.A(3) = Dollars(50000);
    r.A(194) = Dollars(800);
    for (int slot : {188, 189, 205, 3896}) r.A(slot) = Dollars(25);  // tax-exempt interest: not income
    r.A(202) = Dollars(600);
    r.SetC(124, "250");
    r.SetA(117, "S");
    r.SetC(123, "300");
    r.SetC(1448, "25");
    r.A(271) = Dollars(1500);  // a capital loss stored as a positive number
    r.A(1045) = Dollars(700);
    r.A(341) = Dollars(900);
    r.A(13) = Dollars(111);
    r.A(15) = Dollars(222);
    r.A(12) = Dollars(999);  // amount columns: not income
    r.A(14) = Dollars(888);
    // C125 and C126 are the two persons' parts of line A18, C127 and C128 those of A19. Only A18
    // counts in total income here; the 6,000 in A19 does not.
    r.SetC(125, "1000");
    r.SetC(126, "500");
    r.SetC(127, "4000");
    r.SetC(128, "2000");
    // A leftover that must be cleared: A20 is expected to be 0, and 777 would otherwise sit in the
    // taxable benefits line.
    r.A(20) = Dollars(777);
    // Other income.
    r.SetC(131, "100");
    r.SetA(118, "S");
    r.SetC(132, "200");
    r.SetC(140, "50");
    r.SetA(145, "J");
    r.SetC(130, "-30");
    r.A(1451) = Dollars(10);
    r.A(1524) = Dollars(60);
    r.A(1523) = Dollars(5);
    r.A(612) = Dollars(1);
    r.A(268) = Dollars(40);
    r.A(443) = Dollars(11);
    r.A(697) = Dollars(-70);
    r.P(16) = Dollars(13);
    r.P(17) = Dollars(17);
    r.A(1777) = Dollars(90);
    r.P(52) = Dollars(45);
    r.P(53) = Dollars(44);
  }
};

// Follows the amounts from SetUp through each line to A22. The person shares are checked beside
// the lines because they are built separately and could go wrong while the total stays right.
TEST_F(SampleIncome, IncomeLinesAndTotalIncome) {
  ComputeLines(r);
  EXPECT_EQ(r.A(4), Dollars(800));
  EXPECT_EQ(r.A(5), Dollars(100));
  EXPECT_EQ(r.A(6), Dollars(600));
  EXPECT_EQ(r.A(7), Dollars(250));
  EXPECT_EQ(r.P(120), rt::Currency{});
  EXPECT_EQ(r.P(121), Dollars(250)) << "line 11 to the spouse (A117 \"S\")";
  EXPECT_EQ(r.A(35), Dollars(325));
  EXPECT_EQ(r.P(118), Dollars(163)) << "joint halves of 325";
  EXPECT_EQ(r.P(119), Dollars(162));
  EXPECT_EQ(r.A(9), Dollars(-1500));
  EXPECT_EQ(r.A(11), Dollars(700));
  EXPECT_EQ(r.A(16), Dollars(900));
  EXPECT_EQ(r.A(18), Dollars(1500));
  EXPECT_EQ(r.P(140), Dollars(1000));
  EXPECT_EQ(r.P(141), Dollars(500));
  EXPECT_EQ(r.A(19), Dollars(6000));
  EXPECT_EQ(r.P(142), Dollars(4000));
  EXPECT_EQ(r.P(143), Dollars(2000));
  EXPECT_EQ(r.A(20), rt::Currency{});
  EXPECT_EQ(r.A(4295), Dollars(20)) << "|-30 + 10|";
  EXPECT_EQ(r.A(612), Dollars(6));
  // 100 + 200 + 50 - 20 + 60 + 40 + 11 - 70 + 13 + 17 + 90
  EXPECT_EQ(r.A(21), Dollars(491)) << rt::Str(r.A(21));
  // 200 + 25 - 10 + 30 + 6 - 70 + 13 + 45
  EXPECT_EQ(r.P(146), Dollars(239)) << rt::Str(r.P(146));
  // 100 + 25 - 10 + 30 + 5 + 17 + 44
  EXPECT_EQ(r.P(147), Dollars(211)) << rt::Str(r.P(147));
  // 50,000 + 800 + 600 + 250 - 1,500 + 700 + 111 + 222 + 900 + 1,500 + 491 + 325
  EXPECT_EQ(r.A(22), Dollars(54399)) << rt::Str(r.A(22));
}

// Adds adjustments to the sample income. Each one is followed to its line, to its two shares and
// to the sum in A30, which then comes off the unchanged total of 54,399.
TEST_F(SampleIncome, AdjustmentsAndAdjustedGrossIncome) {
  r.A(819) = Dollars(1200);
  r.A(823) = Dollars(800);  // Form 3903-F: not used without A273
  r.A(467) = Dollars(100);
  r.A(426) = Dollars(50);
  // The plan amounts are paired by person: 1,000 + 500 = 1,500 for the taxpayer and 200 + 100 =
  // 300 for the spouse. They also lower each person's limit for health insurance below.
  r.SetC(1371, "1000");
  r.SetC(1373, "500");
  r.SetC(1372, "200");
  r.SetC(1374, "100");
  r.SetC(145, "80");
  r.SetC(107, "20");
  r.SetC(146, "30");
  // Gives C146 to the spouse, so P163 gets 30; C147 has no owner entered and its 40 goes to the
  // taxpayer.
  r.SetA(274, "S");
  r.SetC(147, "40");
  r.SetC(141, "2001");
  r.SetC(143, "10000");
  r.SetC(142, "1000");
  r.SetC(144, "300");
  r.SetC(149, "10");
  r.SetA(148, "S");
  r.SetC(150, "20");
  r.SetC(152, "5");
  // The joint 5 splits into 3 and 2. With A704 at 4 each, C150 to the taxpayer and C149 and A480
  // to the spouse, the shares 27 and 136 add up to the line, 163.
  r.SetA(154, "J");
  r.A(704) = Dollars(8);
  r.A(480) = Dollars(120);
  r.SetA(192, "A");
  r.SetA(190, "S");
  ComputeLines(r);
  EXPECT_EQ(r.A(10), Dollars(1200));
  EXPECT_EQ(r.P(152), Dollars(600));
  EXPECT_EQ(r.P(153), Dollars(600));
  EXPECT_EQ(r.A(25), Dollars(150));
  EXPECT_EQ(r.P(154), Dollars(100));
  EXPECT_EQ(r.P(155), Dollars(50));
  EXPECT_EQ(r.P(84), Dollars(1500));
  EXPECT_EQ(r.P(85), Dollars(300));
  EXPECT_EQ(r.A(27), Dollars(1800));
  EXPECT_EQ(r.P(158), Dollars(1500));
  EXPECT_EQ(r.P(159), Dollars(300));
  EXPECT_EQ(r.P(160), Dollars(80));
  EXPECT_EQ(r.P(161), Dollars(20));
  EXPECT_EQ(r.A(613), Dollars(100));
  EXPECT_EQ(r.A(28), Dollars(70));
  EXPECT_EQ(r.P(162), Dollars(40));
  EXPECT_EQ(r.P(163), Dollars(30));
  // Taxpayer: 30 percent of 2,001 is 600.30 -> 600, within 10,000 - (1,500 + 100). Spouse: 300 against
  // 300 - (300 + 50), so nothing.
  EXPECT_EQ(r.A(26), Dollars(600));
  EXPECT_EQ(r.P(156), Dollars(600));
  EXPECT_EQ(r.P(157), rt::Currency{});
  // What is left of the premium: 2,001 - 600 = 1,401, and for the spouse the whole 1,000. A3443
  // and A3444 repeat the two amounts.
  EXPECT_EQ(r.P(82), Dollars(1401));
  EXPECT_EQ(r.A(3443), Dollars(1401));
  EXPECT_EQ(r.P(83), Dollars(1000));
  EXPECT_EQ(r.A(3444), Dollars(1000));
  // 10 + 20 + 5 + 8 + 120
  EXPECT_EQ(r.A(29), Dollars(163));
  EXPECT_EQ(r.A(3817), Dollars(120));
  EXPECT_EQ(r.A(618), Dollars(120));
  EXPECT_EQ(r.P(182), Dollars(27)) << "20 + 3 + 4";
  EXPECT_EQ(r.P(183), Dollars(136)) << "10 + 2 + 4 + 120";
  // 150 + 600 + 1,800 + 70 + 163 + 80 + 20 + 1,200
  EXPECT_EQ(r.A(30), Dollars(4083));
  EXPECT_EQ(r.A(31), Dollars(50316)) << "54,399 - 4,083";
  EXPECT_EQ(r.A(22), Dollars(54399)) << "moving expenses stay out of total income";
}

// Without A531 each person's deduction is the smaller of 30 percent of the premium in whole
// dollars and a limit: earned income less the plan amounts and half of the self-employment tax,
// never below 0. The spouse's side counts on a joint return only.
TEST(ICOMP44, SelfEmployedHealthInsuranceAndItsEarnedIncomeLimit) {
  struct Case {
    const char* what;
    int16_t filingStatus;
    std::vector<Field> fields;
    std::vector<Field> flags;
    rt::Currency shortHalf;            // A467 (taxpayer) or A468 (spouse)
    rt::Currency longHalf;             // A396 or A426
    rt::Currency deduction;            // A26
    rt::Currency taxpayer;             // P156
    rt::Currency spouse;               // P157
    rt::Currency notDeductedTaxpayer;  // P82
    rt::Currency notDeductedSpouse;    // P83
  };
  const rt::Currency none;
  // Short half entered: 30 percent of 5,000 is 1,500 and the limit is 2,000 - 300 - 250 = 1,450,
  // so 1,450 is deducted and 3,550 is not. With both halves entered the result is the same, since
  // they are not added together. A plan of 300 against 100 earned gives -200, held at 0.
  const Case kCases[] = {
      {"taken as entered (A531)",
       2,
       {{141, "2001"}, {142, "1000"}},
       {{531, "Y"}},
       none,
       none,
       Dollars(3001),
       Dollars(2001),
       Dollars(1000),
       none,
       none},
      {"30 percent rounded down: 1,001.65 gives 300.495",
       1,
       {{141, "1001.65"}, {143, "5000"}},
       {},
       none,
       none,
       Dollars(300),
       Dollars(300),
       none,
       Cents(70165),
       none},
      {"30 percent rounded up: 1,001.70 gives 300.51",
       1,
       {{141, "1001.70"}, {143, "5000"}},
       {},
       none,
       none,
       Dollars(301),
       Dollars(301),
       none,
       Cents(70070),
       none},
      {"limit: earned income less the plan and the short schedule half",
       1,
       {{141, "5000"}, {143, "2000"}, {1371, "300"}},
       {},
       Dollars(250),
       none,
       Dollars(1450),
       Dollars(1450),
       none,
       Dollars(3550),
       none},
      {"limit: the long schedule half when the short one is 0",
       1,
       {{141, "5000"}, {143, "2000"}, {1371, "300"}},
       {},
       none,
       Dollars(400),
       Dollars(1300),
       Dollars(1300),
       none,
       Dollars(3700),
       none},
      {"limit: the short schedule half comes first",
       1,
       {{141, "5000"}, {143, "2000"}, {1371, "300"}},
       {},
       Dollars(250),
       Dollars(400),
       Dollars(1450),
       Dollars(1450),
       none,
       Dollars(3550),
       none},
      {"limit below 0: no deduction",
       1,
       {{141, "5000"}, {143, "100"}, {1371, "300"}},
       {},
       none,
       none,
       none,
       none,
       none,
       Dollars(5000),
       none},
      {"spouse ignored unless joint",
       1,
       {{141, "1000"}, {143, "5000"}, {142, "1000"}, {144, "5000"}},
       {},
       none,
       none,
       Dollars(300),
       Dollars(300),
       none,
       Dollars(700),
       none},
      {"spouse on a joint return, limited by the spouse's own plan",
       2,
       {{141, "1000"}, {143, "5000"}, {142, "2000"}, {144, "1000"}, {1372, "500"}},
       {},
       none,
       none,
       Dollars(800),
       Dollars(300),
       Dollars(500),
       Dollars(700),
       Dollars(1500)},
  };
  for (const Case& c : kCases) {
    test::IndividualReturn r;
    r.M().cb.FilingStatus = c.filingStatus;
    for (const Field& f : c.fields) r.SetC(f.number, f.text);
    for (const Field& f : c.flags) r.SetA(f.number, f.text);
    r.A(467) = c.shortHalf;
    r.A(396) = c.longHalf;
    // The cases that allow no deduction expect 0 here, so an old amount must not survive.
    r.A(26) = Dollars(999);  // left from an earlier run
    ComputeLines(r);
    EXPECT_EQ(r.A(26), c.deduction) << c.what << ": got " << rt::Str(r.A(26));
    EXPECT_EQ(r.P(156), c.taxpayer) << c.what << ": got " << rt::Str(r.P(156));
    EXPECT_EQ(r.P(157), c.spouse) << c.what << ": got " << rt::Str(r.P(157));
    EXPECT_EQ(r.P(82), c.notDeductedTaxpayer) << c.what << ": got " << rt::Str(r.P(82));
    EXPECT_EQ(r.A(3443), c.notDeductedTaxpayer) << c.what;
    EXPECT_EQ(r.P(83), c.notDeductedSpouse) << c.what << ": got " << rt::Str(r.P(83));
    EXPECT_EQ(r.A(3444), c.notDeductedSpouse) << c.what;
  }
}

// Lines 12 and 18 add one amount per record of the Schedule C and Schedule F data files.
struct DataFileLines : test::TempDirTest {
  test::IndividualReturn r;
  void SetUp() override {
    // The base set-up comes first, so that the files written by the tests land in the temporary
    // directory.
    test::TempDirTest::SetUp();
    for (int i = 1; i <= 5; ++i) {
      // One distinct amount for each possible record, so the sum tells how many were counted:
      // three records give 100 + 200 + 300 = 600, four would give 1,000.
      r.A(1900 + i) = Dollars(100 * i);
      r.A(2500 + i) = Dollars(10 * i);
    }
  }
  // Only registers the name and the record length. The file itself is written by the test or left
  // out, which lets size and length be varied apart.
  void DataFile(int n, const std::string& name, int16_t recordLength) {
    r.M().cb.DataFileTable(n).SetData(name);
    r.M().cb.DataFileTable(n).SetRecordLength(recordLength);
  }
};

// The count is the file size divided by the record length. One byte past the last record is
// accepted, so 301 bytes still count as 3, while a broken record of 40 or 50 bytes is an error.
TEST_F(DataFileLines, RecordCountFromTheFileSize) {
  struct Case {
    const char* what;
    int bytes;  // -1: no file
    rt::Currency line12;
    int error = 0;
  };
  const Case kCases[] = {
      {"no file", -1, {}},
      {"empty file", 0, {}},
      {"less than a record", 40, {}, rt::kErrBadRecordLength},
      {"three records", 300, Dollars(600)},
      {"three records and an end-of-file byte", 301, Dollars(600)},
      {"two and a half records", 250, {}, rt::kErrBadRecordLength},
  };
  for (const Case& c : kCases) {
    // Clears the file of the case before, so that the result does not depend on the order of the
    // table.
    std::filesystem::remove("SAMPLE.I01");
    if (c.bytes >= 0) {
      std::string bytes(static_cast<std::size_t>(c.bytes), 'x');
      // Of the sizes in the table only 301 leaves a remainder of 1, so only that file ends in the
      // end-of-file byte.
      if (c.bytes % 100 == 1) bytes.back() = '\x1A';
      test::WriteFile("SAMPLE.I01", bytes);
    }
    DataFile(1, "SAMPLE.I01", 100);
    EXPECT_EQ(test::ErrorNumberOf([&] { ComputeLines(r); }), c.error) << c.what;
    if (c.error == 0) {
      EXPECT_EQ(r.A(8), c.line12) << c.what << " (" << c.bytes << " bytes): got " << rt::Str(r.A(8));
    }
  }
}

TEST_F(DataFileLines, FarmsFromDataFileFourAndBothInTotalIncome) {
  // The content does not matter, only the size: 200 / 100 makes 2 businesses and 150 / 50 makes 3
  // farms.
  test::WriteFile("SAMPLE.I01", std::string(200, 'x'));
  test::WriteFile("sample.i04", std::string(150, 'x'));
  DataFile(1, "SAMPLE.I01", 100);
  DataFile(4, "SAMPLE.I04", 50);  // names are matched without regard to case
  ComputeLines(r);
  EXPECT_EQ(r.A(8), Dollars(300)) << "100 + 200";
  EXPECT_EQ(r.A(17), Dollars(60)) << "10 + 20 + 30";
  EXPECT_EQ(r.A(22), Dollars(360));
  EXPECT_EQ(r.A(31), Dollars(360));
}

TEST_F(DataFileLines, AFileWithoutARecordLengthIsAnErrorNamingIt) {
  test::WriteFile("SAMPLE.I01", std::string(200, 'x'));
  // The length is the divisor for the record count, so 0 ends in a division error, which must
  // carry the file name.
  DataFile(1, "SAMPLE.I01", 0);
  try {
    ComputeLines(r);
    // Without this the test would pass when nothing is thrown, because all the other checks are in
    // the handler.
    FAIL() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), rt::kErrDivisionByZero);
    EXPECT_NE(e.Detail().find("SAMPLE.I01"), std::string::npos) << e.Detail();
  }
}

}  // namespace
}  // namespace taxsuite
