#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DeductionsReturn.h"
#include "calc_individual/ICOMP28.h"
#include "calc_individual/ICOMP56.h"
#include "calc_individual/IndividualPrograms.h"
#include "runtime/Errors.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

using test::Cents;
using test::DataField;
using test::Dollars;

class ICOMP56Test : public test::DeductionsTest {
 protected:
  void Run() { ICOMP56::ComputeScheduleA(*m); }
  void Expect(const std::vector<std::pair<int, int64_t>>& slots, const std::string& what = "") {
    for (const auto& [slot, dollars] : slots)
      EXPECT_EQ(A(slot), Dollars(dollars)) << what << " slot " << slot;
  }
  void SetE(int field, const char* text) { m->cb.EntryText21(field) = text; }
};

// Every line of a return that uses most of the schedule, worked by hand.
TEST_F(ICOMP56Test, WholeSchedule) {
  A(31) = Dollars(50000);
  // The second floor stands on the alternative-status income of stage 5, not on the copy that the exemption
  // stage makes later (here an earlier run's figure).
  A(1155) = Dollars(40000);
  A(1156) = Dollars(99999);
  // medical: the entry, two detail rows (read as whole numbers) and the person amounts
  SetC(1579, "4000");
  SetA(585, "Y");
  SetC(1652, "500");
  SetC(1653, "250.75");
  m->cb.PersonAmounts(82) = Dollars(100);
  m->cb.PersonAmounts(83) = Dollars(50);
  // taxes: the withholding grid (state rows 1 and 2, local rows 1 and 24) and the entries
  SetC(2590, "1000");
  SetC(2591, "200");
  SetC(2595, "300");
  SetC(2706, "50");
  SetC(1580, "2000");
  SetC(1449, "100");
  A(3456) = Dollars(10);
  A(3457) = Dollars(20);
  A(206) = Dollars(30);
  A(207) = Dollars(40);
  A(208) = Dollars(50);
  A(209) = Dollars(60);
  SetC(1581, "3000");
  A(3470) = Dollars(200);
  A(181) = Dollars(300);
  SetC(1450, "150");
  SetC(1582, "25.5");
  SetC(1583, "24.5");
  A(1789) = Dollars(5);
  // interest: less the mortgage interest credit; points amortised over the default term
  SetC(1584, "8000");
  A(229) = Dollars(500);
  A(179) = Dollars(300);
  A(916) = Dollars(800);
  SetC(1585, "1000");
  A(230) = Dollars(100);
  SetC(1586, "200");
  SetA(588, "Y");
  SetC(1596, "3600");
  A(1109) = Dollars(400);
  A(1110) = Dollars(100);
  // gifts within their limits, with the carryover groups
  SetC(1588, "3000");
  SetC(1589, "2000");
  A(1412) = Dollars(500);
  A(1413) = Dollars(1000);
  A(984) = Dollars(700);
  // job expenses: the taxpayer's Form 2106 to the floor, the spouse's to other deductions
  SetC(1615, "1500");
  SetA(192, "R");
  A(480) = Dollars(600);
  SetA(213, "H");
  A(490) = Dollars(250);
  SetC(1618, "300");
  SetC(1451, "100");
  A(1006) = Dollars(10);
  A(1019) = Dollars(20);
  A(1044) = Dollars(30);
  SetA(594, "Y");
  A(3401) = Cents(9999);  // whole dollars only
  A(1778) = Dollars(1);
  SetC(1621, "50");
  A(1799) = Dollars(25);
  // the last run's figures do not stay
  A(3812) = Dollars(77);
  A(3813) = Dollars(77);
  A(1310) = Dollars(77);
  m->cb.ScheduleASwitch = -1;

  const std::vector<std::pair<int, int64_t>> want = {
      {150, 4900},   {151, 50000}, {152, 3750}, {153, 1150},  {154, 3860},  {1212, 3380}, {1213, 450},
      {1202, 3830},  {155, 3500},  {184, 150},  {156, 55},    {157, 7565},  {158, 8000},  {159, 1100},
      {614, 9100},   {183, 120},   {160, 320},  {161, 500},   {164, 9920},  {162, 3000},  {163, 2000},
      {165, 5000},   {166, 1500},  {167, 0},    {760, 0},     {761, 0},     {168, 6500},  {1203, 6500},
      {169, 700},    {1204, 700},  {3811, 600}, {3812, 0},    {3813, 0},    {3814, 250},  {171, 2100},
      {172, 460},    {1120, 100},  {173, 2660}, {174, 50000}, {175, 1000},  {176, 1660},  {690, 40000},
      {691, 800},    {1205, 1860}, {177, 325},  {178, 27820}, {182, 27820}, {1206, 325},  {1207, 13215},
      {1211, 13215}, {1310, 0},    {3599, 0},   {3600, 0},    {179, 300},   {181, 300}};
  Run();
  Expect(want, "first run");
  EXPECT_EQ(A(3401), Cents(9999));
  EXPECT_EQ(m->cb.ScheduleASwitch, 0);
  Run();
  Expect(want, "second run");
}

struct FloorCase {
  int64_t agi;
  const char* medical;  // C1579
  const char* job;      // C1615
  int64_t want[6];      // 151, 152, 153, 174, 175, 176
};

const FloorCase kFloorCases[] = {
    {40000, "3000", "800", {40000, 3000, 0, 40000, 800, 0}},
    {40007, "3500", "1000", {40007, 3001, 499, 40007, 800, 200}},  // 3,000.525 and 800.14
    {40025, "3100", "801", {40025, 3002, 98, 40025, 801, 0}},      // 3,001.875 and 800.50 round up
    {-1000, "1200", "300", {0, 0, 1200, 0, 0, 300}},               // a negative income: no floors
};

TEST_F(ICOMP56Test, MedicalAndMiscellaneousFloors) {
  for (const FloorCase& c : kFloorCases) {
    Fresh();
    A(31) = Dollars(c.agi);
    SetC(1579, c.medical);
    SetC(1615, c.job);
    Run();
    const std::string what = "income " + std::to_string(c.agi);
    Expect({{151, c.want[0]},
            {152, c.want[1]},
            {153, c.want[2]},
            {174, c.want[3]},
            {175, c.want[4]},
            {176, c.want[5]}},
           what);
    EXPECT_EQ(A(178), Dollars(c.want[2] + c.want[5])) << what;
  }
}

struct GiftCase {
  const char* what;
  int64_t agi;
  const char* cash;        // C1588
  const char* noncash;     // C1589
  const char* carry50[2];  // C1592 (g50a), C1590 (with 1412: g50b)
  const char* carry30[2];  // C1593 (g30a), C1591 (with 1413: g30b)
  int64_t groups[2];       // 1412, 1413
  int64_t further[2];      // 1770, 1776
  const char* deductible;  // C1594
  int64_t want[4];         // 760, 761, 168, 165
};

const GiftCase kGiftCases[] = {
    {"both limits cut, carryovers first",
     10000,
     "2000",
     "2500",
     {"400", "600"},
     {"500", "700"},
     {400, 300},
     {100, 200},
     "",
     {1200, 1500, 5000, 4800}},
    {"exactly at the 50 percent limit",
     10000,
     "5000",
     "",
     {"", ""},
     {"", ""},
     {0, 0},
     {0, 0},
     "",
     {0, 0, 5000, 5000}},
    {"30 percent gifts within their limit, over 50 percent with the cash",
     10000,
     "4000",
     "2000",
     {"", ""},
     {"", ""},
     {0, 0},
     {0, 0},
     "",
     {0, 1000, 5000, 6000}},
    {"a negative income: every gift carried over",
     -500,
     "1000",
     "400",
     {"", ""},
     {"", ""},
     {0, 0},
     {0, 0},
     "",
     {400, 1000, 0, 1400}},
    {"limits rounded: 3,000.30 and 5,000.50",
     10001,
     "2001",
     "3001",
     {"", ""},
     {"", ""},
     {0, 0},
     {0, 0},
     "",
     {1, 0, 5001, 5002}},
    {"an entered deductible figure",
     10000,
     "5000",
     "",
     {"", ""},
     {"", ""},
     {0, 0},
     {0, 0},
     "1234",
     {0, 0, 1234, 5000}},
};

TEST_F(ICOMP56Test, GiftLimitsAndCarryovers) {
  for (const GiftCase& c : kGiftCases) {
    Fresh();
    A(31) = Dollars(c.agi);
    SetC(1588, c.cash);
    SetC(1589, c.noncash);
    SetC(1592, c.carry50[0]);
    SetC(1590, c.carry50[1]);
    SetC(1593, c.carry30[0]);
    SetC(1591, c.carry30[1]);
    A(1412) = Dollars(c.groups[0]);
    A(1413) = Dollars(c.groups[1]);
    A(1770) = Dollars(c.further[0]);
    A(1776) = Dollars(c.further[1]);
    SetC(1594, c.deductible);
    Run();
    Expect({{760, c.want[0]}, {761, c.want[1]}, {168, c.want[2]}, {1203, c.want[2]}, {165, c.want[3]}},
           c.what);
  }
}

TEST_F(ICOMP56Test, GiftGroupsAndCashRows) {
  A(31) = Dollars(100000);
  SetC(1592, "400");
  SetC(1590, "600");
  A(1412) = Dollars(400);
  SetC(1593, "500");
  SetC(1591, "700");
  A(1413) = Dollars(300);
  SetC(1588, "10");
  SetA(590, "Y");
  SetC(1608, "100");
  SetC(1614, "50");
  SetC(1615, "9999");  // a neighbour of the rows, no gift
  Run();
  Expect({{166, 2000}, {167, 900}, {162, 160}, {165, 160}, {168, 3060}});
}

struct LimitCase {
  int16_t status;
  int64_t agi;
  const char* taxes;     // C1580
  const char* medical;   // C1579
  const char* interest;  // C1587
  int64_t casualty;      // 984
  const char* gambling;  // C1620
  int64_t want[3];       // 1310, 178, 182
  int16_t sw;
};

const LimitCase kLimitCases[] = {
    {1, 114700, "30000", "", "", 0, "", {0, 30000, 30000}, 0},      // at the threshold
    {1, 114701, "30000", "", "", 0, "", {0, 30000, 30000}, -1},     // 0.03 rounds to 0
    {1, 114717, "30000", "", "", 0, "", {1, 29999, 30000}, -1},     // 0.51 rounds to 1
    {1, 214700, "30000", "", "", 0, "", {3000, 27000, 30000}, -1},  // 3 percent of 100,000
    {3, 57350, "30000", "", "", 0, "", {0, 30000, 30000}, 0},       // separate: its threshold
    {3, 67350, "30000", "", "", 0, "", {300, 29700, 30000}, -1},
    {2, 67350, "30000", "", "", 0, "", {0, 30000, 30000}, 0},              // joint: 114,700
    {1, 514700, "5000", "", "20000", 0, "", {4000, 21000, 25000}, -1},     // 80 percent of 5,000
    {1, 200000, "", "20000", "3000", 2000, "1000", {0, 11000, 11000}, 0},  // all left out
    {1, 200000, "1000", "20000", "3000", 2000, "1000", {800, 11200, 12000}, -1},
};

TEST_F(ICOMP56Test, OverallLimitation) {
  for (const LimitCase& c : kLimitCases) {
    Fresh(c.status);
    m->cb.ScheduleASwitch = 5;
    A(31) = Dollars(c.agi);
    SetC(1580, c.taxes);
    SetC(1579, c.medical);
    SetC(1587, c.interest);
    A(984) = Dollars(c.casualty);
    SetC(1620, c.gambling);
    Run();
    const std::string what = "status " + std::to_string(c.status) + " income " + std::to_string(c.agi);
    Expect({{1310, c.want[0]}, {178, c.want[1]}, {182, c.want[2]}}, what);
    EXPECT_EQ(m->cb.ScheduleASwitch, c.sw) << what;
  }
}

struct SecondCase {
  const char* answer;  // A609
  const char* code;    // A610
  int64_t want[5];     // 1089, 686, 1310, 1207, 1211
};

const SecondCase kSecondCases[] = {
    {"Y", "4", {31000, 10000, 300, 30700, 31000}},  // head of household's code: 57,350
    {"Y", "5", {31000, 10000, 300, 30700, 31000}},
    {"Y", "3", {31000, 10000, 300, 30700, 31000}},
    {"Y", "2", {0, 0, 0, 31000, 31000}},  // 114,700
    {"Y", "1", {0, 0, 0, 31000, 31000}},
    {"N", "4", {0, 0, 0, 31000, 31000}},  // no alternative computation
};

TEST_F(ICOMP56Test, SecondLimitationByTheAlternativeStatus) {
  for (const SecondCase& c : kSecondCases) {
    Fresh(1);
    A(31) = Dollars(50000);
    A(1155) = Dollars(67350);
    A(1156) = Dollars(67350);
    SetA(609, c.answer);
    SetA(610, c.code);
    SetC(1580, "30000");
    A(984) = Dollars(1000);
    Run();
    const std::string what = std::string("answer ") + c.answer + " code " + c.code;
    Expect({{1089, c.want[0]},
            {686, c.want[1]},
            {1310, c.want[2]},
            {1207, c.want[3]},
            {1211, c.want[4]},
            {178, 31000}},
           what);
    if (c.want[0] != 0) {
      Expect({{1090, 1000},
              {1091, 30000},
              {1092, 24000},
              {1093, 67350},
              {1096, 57350},
              {694, 300},
              {695, 300},
              {698, 30700}},
             what);
    }
  }
}

struct PointsCase {
  const char* answer;  // A588
  const char* paid;    // C1596
  const char* before;  // C1597
  const char* term;    // B201
  const char* months;  // B202
  int64_t amortised;
};

const PointsCase kPointsCases[] = {
    {"Y", "3600", "", "", "", 120},  // 360 months, 12 this year
    {"Y", "3600", "", "180", "", 240}, {"Y", "3600", "", "", "6", 60},
    {"Y", "3600", "", "0", "0", 120},   // 0 counts as blank
    {"Y", "1000", "", "360", "5", 14},  // 13.89 rounded
    {"Y", "1000", "950", "", "", 33},   // 33.33; with the points before still under the points paid
    {"Y", "1000", "990", "", "", 10},   // never above what is left
    {"N", "3600", "", "", "", 0},      {"Y", "-5", "", "", "", 0},
};

TEST_F(ICOMP56Test, PointsAmortisation) {
  for (const PointsCase& c : kPointsCases) {
    Fresh();
    A(31) = Dollars(50000);
    SetC(1586, "50");
    SetA(588, c.answer);
    SetC(1596, c.paid);
    SetC(1597, c.before);
    SetB(201, c.term);
    SetB(202, c.months);
    Run();
    const std::string what = std::string(c.answer) + " paid " + c.paid + " before " + c.before + " term " +
                             c.term + " months " + c.months;
    Expect({{183, c.amortised}, {160, 50 + c.amortised}, {164, 50 + c.amortised}}, what);
  }
}

struct InterestCase {
  const char* line;       // C1587
  const char* scheduleA;  // C1038
  const char* scheduleE;  // C1037
  int64_t activities;     // 1774
  int64_t want;           // 161
};

const InterestCase kInterestCases[] = {
    {"", "", "", 0, 500},    // both parts of Form 4952 (400 + 100)
    {"", "", "", 50, 400},   // the Schedule E part belongs to the activities
    {"", "0", "500", 0, 0},  // an entered 0 forces the line to 0
    {"", "300", "500", 0, 800}, {"", "300", "", 0, 400}, {"42", "0", "500", 0, 42},  // the line entered
};

TEST_F(ICOMP56Test, InvestmentInterestLine) {
  for (const InterestCase& c : kInterestCases) {
    Fresh();
    A(31) = Dollars(50000);
    A(1109) = Dollars(400);
    A(1110) = Dollars(100);
    A(1774) = Dollars(c.activities);
    SetC(1587, c.line);
    SetC(1038, c.scheduleA);
    SetC(1037, c.scheduleE);
    Run();
    Expect({{161, c.want}, {164, c.want}},
           std::string("line ") + c.line + " C1038 " + c.scheduleA + " C1037 " + c.scheduleE);
  }
}

// Investment expenses over the floor become Form 4952's line 5: the form is worked again from there and
// its Schedule E posting taken back and made anew.
TEST_F(ICOMP56Test, InvestmentExpensesRecomputeForm4952) {
  A(31) = Dollars(50000);
  SetC(1032, "4000");
  A(1099) = Dollars(2000);
  A(186) = Dollars(5000);
  A(1774) = Dollars(1500);
  ICOMP28::ComputeForm4952(*m);
  ASSERT_EQ(A(1106), Dollars(5000));
  ASSERT_EQ(A(1110), Dollars(1000));
  ASSERT_EQ(A(341), Dollars(500));
  SetC(1617, "2500");
  Run();
  // 2,500 over the floor of 1,000: 1,500 to line 5
  Expect({{176, 1500},
          {1123, 1500},
          {1113, 1500},
          {1114, 3500},
          {1105, 2500},
          {1106, 3500},
          {1110, 0},
          {1109, 3500}});
  // the posting of 1,000 taken back, the new one of 0 made: the whole 1,500 of the activities is the rest
  Expect({{313, 0}, {341, 1500}, {1796, 1500}, {1797, 0}, {1798, 1500}});
  Expect({{161, 3500}, {164, 3500}, {178, 5000}});
}

TEST_F(ICOMP56Test, EnteredLine5StandsAgainstTheInvestmentExpenses) {
  A(31) = Dollars(50000);
  SetC(1032, "6000");
  A(186) = Dollars(5000);
  SetC(2087, "0");
  ICOMP28::ComputeForm4952(*m);
  SetC(1617, "2500");
  Run();
  Expect({{1123, 1500}, {1113, 0}, {1106, 5000}, {1109, 5000}, {161, 5000}});
}

// Data files 10 and 20: further withholding by record, the records of 20 only when the main return marks
// them.
class WithholdingFiles : public ICOMP56Test {
 protected:
  // Data file 10: its 15th and 17th fields hold the state and local tax.
  std::vector<DataField> Layout10() {
    std::vector<DataField> layout(14, DataField{'X', 2});
    layout.push_back({'C', 1700});
    layout.push_back({'X', 3});
    layout.push_back({'C', 1701});
    return layout;
  }
  std::string Record10(const char* state, const char* local) {
    std::vector<std::string> texts(14, "..");
    texts.push_back(state);
    texts.push_back("...");
    texts.push_back(local);
    return test::RecordOf(Layout10(), texts);
  }
  const std::vector<DataField> layout20_ = {{'C', 1314}, {'C', 1315}};
};

TEST_F(WithholdingFiles, AddedToTheTaxes) {
  m->cb.CurrentDataFile = 2;
  A(31) = Dollars(50000);
  // an end-of-file byte after the last record is no record
  WriteDataFile(10, "W10.LAY", "SAMPLE.I10", Layout10(),
                Record10("300.25", "40") + Record10("100", "10.5") + Record10("5", "99") + "\x1A");
  WriteDataFile(20, "W20.LAY", "SAMPLE.I20", layout20_,
                test::RecordOf(layout20_, {"500", "60"}) + test::RecordOf(layout20_, {"200", "20"}) +
                    test::RecordOf(layout20_, {"1000", "100"}));
  SetE(76, "W-2 ACME");  // record 1 entered and marked
  SetA(976, "Y");
  SetA(977, "Y");  // record 2 marked, not entered
  SetE(78, "X");   // record 3 entered, not marked
  SetA(978, "N");
  Run();
  EXPECT_EQ(A(3599), Dollars(500));
  EXPECT_EQ(A(3600), Dollars(60));
  EXPECT_EQ(A(1212), Cents(40525 + 50000));
  // local: 40 + 10.50 + 99 = 149.50, and 60 of file 20
  EXPECT_EQ(A(1213), Cents(14950 + 6000));
  EXPECT_EQ(A(154), Cents(40525 + 14950 + 50000 + 6000));
  EXPECT_EQ(A(1202), A(154));
  EXPECT_EQ(m->cb.CurrentDataFile, 2);
  EXPECT_EQ(m->cb.DataFileTable(10).OpenFlag(), 0);
  EXPECT_EQ(m->cb.DataFileTable(20).OpenFlag(), 0);
  // data file 10 is read from the buffers, not unpacked; data file 20 is
  EXPECT_EQ(m->cb.EntryText7(1700).Str(), "       ");
  EXPECT_EQ(m->cb.EntryText7(1314).Str(), "1000   ");
  // a second run counts the same
  Run();
  EXPECT_EQ(A(154), Cents(40525 + 14950 + 50000 + 6000));
}

TEST_F(WithholdingFiles, MissingFilesAreSkipped) {
  m->cb.DataFileTable(10).SetLayout("W10.LAY");
  m->cb.DataFileTable(10).SetData("SAMPLE.I10");
  m->cb.DataFileTable(20).SetLayout("W20.LAY");
  m->cb.DataFileTable(20).SetData("SAMPLE.I20");
  SetC(1580, "100");
  Run();
  EXPECT_EQ(A(154), Dollars(100));
  EXPECT_FALSE(std::filesystem::exists("SAMPLE.I10"));
  EXPECT_FALSE(std::filesystem::exists("SAMPLE.I20"));
}

TEST_F(WithholdingFiles, LayoutWithoutTheTaxFieldsIsAnError) {
  std::vector<DataField> shortLayout(12, DataField{'X', 2});
  WriteDataFile(10, "W10.LAY", "SAMPLE.I10", shortLayout, std::string(24, '.'));
  auto err = test::ErrorOf([&] { Run(); });
  ASSERT_TRUE(err);
  EXPECT_EQ(err->Number(), rt::kErrSubscriptOutOfRange);
  EXPECT_NE(err->Detail().find("SAMPLE.I10 record 1"), std::string::npos) << err->Detail();
  EXPECT_NE(err->Detail().find("W10.LAY"), std::string::npos) << err->Detail();
}

// Stages 4 to 6 run the deduction modules under their flags: the gift groups, the casualty floor and the
// mortgage credit reach Schedule A.
TEST_F(ICOMP56Test, StagesFourToSixFeedScheduleA) {
  ProgramRegistry reg;
  RegisterIndividualPrograms(reg);
  reg.Add("ICOMP", [](Machine& mm) { mm.rt.Transcript("ICOMP reached"); });
  m->cb.StageFlags(5) = 1;
  m->cb.StageFlags(6) = 1;
  for (auto [group, item] : {std::pair{8, 17}, {5, 6}, {5, 8}, {4, 2}, {4, 3}}) {
    m->cb.FormFlags(group, item, 1) = 1;
  }
  A(31) = Dollars(30000);
  SetA(427, " ");
  SetC(1170, "1500");  // a 50 percent carryover
  A(982) = Dollars(5000);
  SetC(1584, "12000");
  SetB(115, "25");
  std::ostringstream err;
  ASSERT_EQ(RunChain(*m, reg, "ICOMP4", err), 0) << err.str();
  Expect({{1412, 1500},
          {983, 3000},
          {984, 2000},
          {930, 12000},
          {916, 2000},
          {158, 10000},
          {169, 2000},
          {168, 1500},
          {178, 13500}});
}

}  // namespace
}  // namespace taxsuite
