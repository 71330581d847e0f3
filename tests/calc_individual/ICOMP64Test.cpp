/*
 * Checks ICOMP64::ComputeForm6251 from the deduction add-backs and adjustments, through the loss
 * deduction and the exemption, to the tentative minimum tax. One fixture works on slots and
 * entered fields alone; the other also writes a depreciation list and its header to disk, since
 * the computation adds the list's records to its adjustment lines. Income flows through slot 1311,
 * less the loss deduction in 4000, to 1333; the exemption in 1334 comes off to give 1336, which is
 * taxed into 1337. Several tests run the form repeatedly on one return, so earlier inputs stay in
 * force until they are overwritten or SetUp is called.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "IndividualReturn.h"
#include "TestSupport.h"
#include "calc_individual/ICOMP64.h"
#include "runtime/Errors.h"

namespace taxsuite {
namespace {

using test::Dollars;
using test::Show;

// A taxpayer of 40 whose income before exemptions reaches the form unchanged: itemized deductions of 0
// taken, so no standard deduction is added back.
struct Form6251 : test::TaxReturn {
  void SetUp() override {
    test::TaxReturn::SetUp();
    Status(1);
  }
  // Slots 36 and 41 must agree here: with no deduction between them, the amount arrives in slot
  // 1311 as given.
  void Income(int amount) {
    A(36) = Dollars(amount);
    A(41) = Dollars(amount);
  }
  void Run() { ICOMP64::ComputeForm6251(*m); }
  void ExpectSlots(const std::vector<std::pair<int, int>>& slots, const char* what) {
    for (auto [slot, amount] : slots) {
      EXPECT_EQ(A(slot), Dollars(amount)) << what << ", slot " << slot << ": got" << Show(A(slot));
    }
  }
};

// One row of the phase-out table. The exemption shrinks by 25 % of the income above a threshold:
// for status 2, 200,000 is 50,000 over 150,000, so 45,000 - 12,500 = 32,500 is left. Status 3 also
// has income added above 165,000, 25 % of the excess up to 22,500: 170,000 becomes 171,250, and
// 300,000 reaches the cap. That is why income and amti are separate columns.
struct ExemptionCase {
  int16_t status;
  int income;
  int amti;  // 1333
  int exemption;
  int tentative;  // 1337
};

// The rates are exact: 26 % of an amount ending in 25 or 75 is a dollar and a half, which rounds up.
// clang-format off
const ExemptionCase kExemptions[] = {
    {1, 112500, 112500, 33750, 20475},
    {1, 150000, 150000, 24375, 32663},  // 33,750 - 9,375; 26 % of 125,625: 32,662.50
    {1, 247500, 247500, 0, 65800},      // 45,500 + 28 % of 72,500
    {1, 39025, 39025, 33750, 1372},     // 5,275: 1,371.50
    {1, 39075, 39075, 33750, 1385},     // 5,325: 1,384.50
    {1, 38775, 38775, 33750, 1307},     // 5,025: 1,306.50
    {1, 80025, 80025, 33750, 12032},    // 46,275: 12,031.50
    {3, 27525, 27525, 22500, 1307},     // separate, 5,025
    {1, 33775, 33775, 33750, 7},
    {1, 189500, 189500, 14500, 45500},  // 175,000 at 26 %
    {1, 189501, 189501, 14500, 45500},  // 175,001: 45,500 + 0.28
    {4, 112500, 112500, 33750, 20475},
    {4, 247500, 247500, 0, 65800},
    {2, 150000, 150000, 45000, 27300},
    {2, 200000, 200000, 32500, 43550},
    {2, 330000, 330000, 0, 88900},
    {5, 150000, 150000, 45000, 27300},
    {3, 75000, 75000, 22500, 13650},
    {3, 103000, 103000, 15500, 22750},  // 87,500 at 26 %
    {3, 170000, 171250, 0, 46200},      // 1,250 added, above 165,000: no exemption
    {3, 300000, 322500, 0, 88550},      // 22,500 added
    {0, 50000, 50000, 0, 13000},        // no exemption for an unknown status
};
// clang-format on

TEST_F(Form6251, ExemptionPhaseOutAndTentativeMinimumTax) {
  for (const ExemptionCase& c : kExemptions) {
    SetUp();
    Status(c.status);
    Income(c.income);
    Run();
    EXPECT_EQ(A(1333), Dollars(c.amti)) << "status " << c.status << ", income " << c.income;
    EXPECT_EQ(A(1334), Dollars(c.exemption))
        << "status " << c.status << ", income " << c.income << ": got" << Show(A(1334));
    // Computed from the two columns before it, so a row has to keep amti at or above the
    // exemption.
    EXPECT_EQ(A(1336), Dollars(c.amti - c.exemption)) << "status " << c.status << ", income " << c.income;
    EXPECT_EQ(A(1337), Dollars(c.tentative))
        << "status " << c.status << ", income " << c.income << ": got" << Show(A(1337));
  }
}

TEST_F(Form6251, NoTaxWhenTheExemptionCoversTheIncome) {
  Income(30000);
  // A leftover minimum tax must be overwritten with 0, not just skipped, when nothing is left to
  // tax.
  A(1345) = Dollars(5);
  Run();
  ExpectSlots({{1334, 33750}, {1336, 0}, {1337, 0}, {1342, 0}, {1345, 0}}, "30,000");
}

TEST_F(Form6251, NetOperatingLossDeductionIsLimitedToNinetyPercent) {
  struct Case {
    int income;
    const char* loss;     // C1151
    const char* entered;  // C1368
    int slot1452;
    int deduction;
  };
  // The deduction is C1151 plus a second amount: C1368 if entered, otherwise slot 1452. So 500 +
  // 1,000 = 1,500 with the entry and 500 + 300 = 800 without it. The sum is held between 0 and 90
  // % of the income, which turns 95,000 into 90,000 and -500 into 0.
  const Case kCases[] = {
      {100000, "95000", "", 0, 90000},    {100000, "50000", "", 0, 50000},
      {100001, "95000", "", 0, 90001},  // 90,000.90 rounded
      {100000, "500", "1000", 300, 1500}, {100000, "500", "", 300, 800},
      {100000, "500", " 1000", 300, 800},  // an entry behind a blank is not entered
      {100000, "-500", "", 0, 0},
  };
  for (const Case& c : kCases) {
    SetUp();
    Income(c.income);
    SetC(1151, c.loss);
    SetC(1368, c.entered);
    A(1452) = Dollars(c.slot1452);
    Run();
    EXPECT_EQ(A(1311), Dollars(c.income));
    EXPECT_EQ(A(4000), Dollars(c.deduction)) << "income " << c.income << ", C1151 \"" << c.loss
                                             << "\", C1368 \"" << c.entered << "\": got" << Show(A(4000));
    EXPECT_EQ(A(1333), Dollars(c.income - c.deduction));
  }
}

TEST_F(Form6251, EnteredMinimumTaxClearsTheForm) {
  // These slots belong to the form and have to be cleared; the four in the next loop are inputs
  // from elsewhere and have to survive.
  for (int slot : {1337, 1330, 1713, 4000, 3478, 1345, 3408}) A(slot) = Dollars(5);
  for (int slot : {1310, 1326, 1338, 1340}) A(slot) = Dollars(7);
  Income(500000);
  // A "0" counts as an entry, unlike an empty field. Without it the income of 500,000 would
  // produce a large tax, so the zeros below show that the computation was bypassed.
  SetC(1152, "0");
  Run();
  ExpectSlots({{1337, 0}, {1330, 0}, {1713, 0}, {4000, 0}, {3478, 0}, {1345, 0}, {3408, 0}, {1333, 0}},
              "entered 0");
  for (int slot : {1310, 1326, 1338, 1340})
    EXPECT_EQ(A(slot), Dollars(7)) << "slot " << slot << " is not the form's";

  SetC(1152, "1234");
  Run();
  ExpectSlots({{1345, 1234}, {3408, 1234}}, "entered 1,234");
}

TEST_F(Form6251, ItemizedAndStandardDeductionLines) {
  // Income of 100,000 less 20,000 of itemized deductions gives the 80,000 in slot 41. Slot 1311
  // then becomes 80,000 + 11,250 of add-backs - 1,000 from slot 1310 = 90,250.
  A(36) = Dollars(100000);
  A(39) = Dollars(20000);
  A(40) = Dollars(20000);
  A(41) = Dollars(80000);
  A(153) = Dollars(5000);
  A(157) = Dollars(6000);
  A(176) = Dollars(3000);
  A(1310) = Dollars(1000);
  SetC(123, "200");
  SetC(1448, "50");
  Run();
  // medical limited to 2.5 % of 100,000; the refund of 250 comes off
  ExpectSlots({{1312, 0},
               {1313, 2500},
               {1314, 6000},
               {1315, 3000},
               {1316, 250},
               {1713, 2500},
               {1716, 250},
               {1331, 11250},
               {1308, 80000},
               {1310, 1000},
               {1311, 90250}},
              "itemizing");

  // The medical amount is now below the 2,500 limit and comes back whole. C534 lowers slot 1308 by
  // 600, and C130 with slot 1451, -2,000 + 500, appears in slot 1309 as a positive 1,500.
  A(153) = Dollars(1000);
  SetC(534, "600");
  SetC(130, "-2000");
  A(1451) = Dollars(500);
  Run();
  // 1,000 + 6,000 + 3,000 - 250 + 79,400 - 1,000 + 1,500
  ExpectSlots({{1313, 1000}, {1331, 9750}, {1308, 79400}, {1309, 1500}, {1311, 89650}},
              "itemizing, more entries");

  // Switching to the standard deduction drops the itemized add-backs although their source slots
  // are still filled, and zeroes slot 1310. The refund of 250 still comes off: 3,900 - 250 =
  // 3,650, and 96,100 + 3,650 = 99,750.
  A(39) = Dollars(0);
  A(40) = Dollars(3900);
  A(41) = Dollars(96100);
  SetC(534, "");
  SetC(130, "");
  A(1451) = Dollars(0);
  Run();
  ExpectSlots(
      {{1312, 3900}, {1313, 0}, {1314, 0}, {1315, 0}, {1713, 0}, {1310, 0}, {1331, 3650}, {1311, 99750}},
      "standard deduction");
}

TEST_F(Form6251, AdjustmentLinesAndTheirTotals) {
  A(3819) = Dollars(100);   // to 1317
  A(3822) = Dollars(200);   // to 1320
  A(3827) = Dollars(-500);  // to 1325, raised to 0
  A(3828) = Dollars(999);   // 1326 is not copied
  A(3831) = Dollars(300);   // to 1329
  A(1326) = Dollars(40);
  A(1340) = Dollars(3);
  A(1338) = Dollars(6);
  // Entered amounts are added to the lines above to form the 17xx slots: 100 + 10 = 110 in 1717,
  // 200 + 20 = 220 in 1720. The -100 of C1142 would pull slot 1725 below zero, so it stays at 0.
  // The two tens in 1730 and 1731 are 7 + 3 and 4 + 6.
  const std::pair<int, const char*> kEntered[] = {
      {1133, "10"}, {1136, "20"}, {1142, "-100"}, {1143, "5"}, {1149, "1"}, {1137, "7"},  {2586, "4"},
      {1145, "1"},  {1146, "2"},  {1148, "3"},    {1150, "4"}, {1375, "5"}, {1129, "50"}, {1132, "60"},
  };
  for (auto [field, text] : kEntered) SetC(field, text);
  Run();
  ExpectSlots({{1317, 100},
               {1320, 200},
               {1325, 0},
               {1326, 40},
               {1717, 110},
               {1720, 220},
               {1725, 0},
               {1726, 45},
               {1729, 301},
               {1730, 10},
               {1731, 10},
               {1330, 371},   // 45 + 301 + 1 + 2 + 3 + 4 + 5 + 10
               {1331, 821}},  // 50 + 60 + 10 + 371 + 110 + 220
              "adjustments");
}

TEST_F(Form6251, AlternativeStatusComputation) {
  // With A609 set, the income comes from slot 400 and the add-backs from slots 1202 and 1205. The
  // 999 in slot 41 and the 5,000 in slot 153 are there to show that they are passed over.
  SetA(609, "Y");
  A(1149) = Dollars(1);
  A(400) = Dollars(60000);
  A(41) = Dollars(999);
  A(1202) = Dollars(4000);
  A(1205) = Dollars(2000);
  A(153) = Dollars(5000);
  A(39) = Dollars(10000);
  A(40) = Dollars(10000);
  A(1310) = Dollars(1000);
  SetC(1127, "100");
  Run();
  ExpectSlots({{1312, 0},
               {1313, 0},
               {1314, 4000},
               {1315, 2000},
               {1713, 0},
               {1310, 0},
               {1331, 6000},
               {1308, 60000},
               {1333, 66000},
               {1334, 33750},
               {1336, 32250},
               {1337, 8385}},
              "code 1");

  // C1678 acts as a floor under slot 1336: 30,000 is below 32,250 and changes nothing, while
  // 40,000 replaces it, sets the flag in slot 3478 and is taxed at 26 % to 10,400.
  SetC(1678, "30000");
  Run();
  ExpectSlots({{1336, 32250}, {3478, 0}}, "gain below");
  SetC(1678, "40000");
  Run();
  ExpectSlots({{1336, 40000}, {3478, 1}, {1337, 10400}}, "gain above");

  // The gain has to be emptied first, or its 40,000 would still replace the smaller amount that
  // code 6 leaves: 66,000 - 45,000 = 21,000.
  SetC(1678, "");
  A(1149) = Dollars(6);
  Run();
  ExpectSlots({{1334, 45000}}, "code 6");
  A(1149) = Dollars(7);
  Run();
  ExpectSlots({{1334, 0}, {1336, 66000}}, "code 7");
}

TEST_F(Form6251, ChildsExemptionIsLimitedByEarnedIncome) {
  struct Case {
    const char* what;
    int16_t age;
    const char* form8615;  // A455
    int income;
    const char* parentFigures[3];  // C1039, C1040, C1041
    int exemption;
    int shareFlag;  // 1332
  };
  // The limit is earned income plus the larger of 1,000 and the child's share of the parents'
  // figures. 2,500 less 1,000 leaves a share of 1,500, so 2,000 + 1,500 = 3,500 and the flag is
  // set. With C1040 at 20,000, equal to the child's own income, the share halves to 750 and the
  // 1,000 applies. At 150,000 the phased-out exemption of 24,375 is still above the limit.
  const Case kCases[] = {
      {"age 13", 13, "", 20000, {"", "", ""}, 3000, 0},  // wages 2,000 + 1,000
      {"Form 8615 child", 40, "Y", 20000, {"", "", ""}, 3000, 0},
      {"share 1,500", 13, "", 20000, {"1000", "", "2500"}, 3500, 1},
      {"share 750", 13, "", 20000, {"1000", "20000", "2500"}, 3000, 0},
      {"phased out", 13, "", 150000, {"", "", ""}, 3000, 0},
  };
  for (const Case& c : kCases) {
    SetUp();
    m->cb.PersonAges(1) = c.age;
    SetA(455, c.form8615);
    Income(c.income);
    A(3) = Dollars(2000);
    SetC(1039, c.parentFigures[0]);
    SetC(1040, c.parentFigures[1]);
    SetC(1041, c.parentFigures[2]);
    Run();
    EXPECT_EQ(A(1334), Dollars(c.exemption)) << c.what << ": got" << Show(A(1334));
    EXPECT_EQ(A(1332), Dollars(c.shareFlag)) << c.what;
  }

  // every earned-income amount: 2,000 + 100 + 200 - 50 + 300 + 400 + 1,000
  SetUp();
  m->cb.PersonAges(1) = 13;
  Income(20000);
  A(3) = Dollars(2000);
  A(377) = Dollars(100);
  A(382) = Dollars(200);
  // Slot 25 is the one amount that is subtracted.
  A(25) = Dollars(50);
  A(384) = Dollars(300);
  m->cb.PersonAmounts(78) = Dollars(400);
  Run();
  ExpectSlots({{1334, 3950}, {1336, 16050}}, "earned-income amounts");
}

// The depreciation list data file of an individual return, fielded by the list header IDINP95.DAT:
// fields 0 to 188 one byte each, then 189 and 190 of 10 and 191 of 20.
struct Form6251List : test::TempDirTest {
  std::unique_ptr<Machine> m = std::make_unique<Machine>();

  void SetUp() override {
    test::TempDirTest::SetUp();
    test::DimIndividualReturn(*m);
    m->cb.FilingStatus = 1;
    m->cb.PersonAges(1) = 40;
    m->cb.ReturnTypeLetter = "I";
    m->cb.TaxYearDigits = "95";
    m->cb.ListDataFileName = "SAMPLE.LST";
    // The record length of 229 is 189 + 10 + 10 + 20 and must match what Record builds; the 191 is
    // the number of the last field, not the count of fields.
    std::string header = "229\r\n0\r\n0\r\n191\r\n";
    for (int i = 0; i <= 191; ++i) {
      int width = i < 189 ? 1 : i == 191 ? 20 : 10;
      header +=
          std::to_string(i) + ", 0, 0, " + std::to_string(width) + ", 0, 0, 0, \"N\", \"F\", \"\", \"\"\r\n";
    }
    test::WriteFile("IDINP95.DAT", header);
  }
  rt::Currency& A(int slot) { return m->cb.AmountsArray(slot); }
  // Builds one record without a line end, so that several can be joined and still start at
  // multiples of 229.
  static std::string Record(const std::string& amount, const std::string& adjustment,
                            const std::string& activity) {
    auto padded = [](std::string s, std::size_t width) {
      // The resize pads short text with blanks but also cuts longer text, which keeps later fields
      // in their positions.
      s.resize(width, ' ');
      return s;
    };
    return std::string(189, ' ') + padded(amount, 10) + padded(adjustment, 10) + padded(activity, 20);
  }
  void Run() { ICOMP64::ComputeForm6251(*m); }
};

TEST_F(Form6251List, DepreciationOfEachRecordInsideAndOutsidePassiveActivities) {
  A(3819) = Dollars(1000);
  A(3822) = Dollars(500);
  // The second record counts as nonpassive because its "passive" is in small letters. Nonpassive
  // adjustments are 40 - 10 = 30 on top of 1,000; passive ones are 250 + 15.50 on top of 500. The
  // amounts of the four records, with the blank one as 0, make 100 - 30 + 5 = 75 in slot 1325.
  test::WriteFile("SAMPLE.LST", Record("100", "250", "RENTAL PASSIVE") + Record("-30", "40", "passive") +
                                    Record("", "15.5", "PASS") + Record("5", "-10", ""));
  Run();
  // "PASS" anywhere, in capitals, marks a passive activity
  EXPECT_EQ(A(1317), Dollars(1030)) << "got" << Show(A(1317));
  EXPECT_EQ(A(1320), test::Cents(76550)) << "got" << Show(A(1320));
  EXPECT_EQ(A(1325), Dollars(75)) << "got" << Show(A(1325));
  EXPECT_EQ(A(1717), Dollars(1030));
  EXPECT_EQ(A(1720), test::Cents(76550));
  EXPECT_EQ(A(1725), Dollars(75));
  // Number 1 is free again only if the run gave back the file number it used.
  EXPECT_EQ(m->rt.Files().FreeFile(), 1) << "the list data file is closed again";
}

TEST_F(Form6251List, NoFileAnEmptyFileAndANegativeTotal) {
  A(3819) = Dollars(1000);
  Run();
  EXPECT_EQ(A(1317), Dollars(1000));

  test::WriteFile("SAMPLE.LST", "");
  Run();
  EXPECT_EQ(A(1317), Dollars(1000));

  // The amounts add up to -150, which is raised to 0 as for a negative slot 3827.
  test::WriteFile("SAMPLE.LST", Record("-200", "0", "") + Record("50", "0", ""));
  Run();
  EXPECT_EQ(A(1325), Dollars(0));
  EXPECT_EQ(A(1725), Dollars(0));
}

TEST_F(Form6251List, AHeaderWithoutTheFieldsIsAnError) {
  test::WriteFile("IDINP95.DAT", "20\r\n0\r\n0\r\n0\r\n0, 0, 0, 20, 0, 0, 0, \"N\", \"F\", \"\", \"\"\r\n");
  // One full record by this header's length, so the run gets as far as reading a field the header
  // does not define.
  test::WriteFile("SAMPLE.LST", std::string(20, ' '));
  try {
    Run();
    FAIL() << "a list without field 189 ran";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), 9) << e.what();
    // The error has to name the list data file, so that the user can tell which list failed.
    EXPECT_NE(std::string(e.Detail()).find("SAMPLE.LST"), std::string::npos) << e.Detail();
  }
}

}  // namespace
}  // namespace taxsuite
