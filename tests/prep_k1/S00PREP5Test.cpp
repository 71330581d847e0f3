#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "prep_k1/OwnerAllocation.h"
#include "prep_k1/S00PREP5.h"
#include "shared/INPUT8.h"
#include "shared/TextHelpers.h"
#include "standins/STARTER.h"
#include "suite/ChainRunner.h"
#include "suite/Programs.h"

namespace taxsuite {
namespace {

using rt::Currency;

// An S corporation of two shareholders (60 / 40 %): Schedule K line 1 10,001, 4a 501, 4f 250; one property
// with rents 1,001, advertising 300.50, depreciation 101 and 51 of the first further item (slot 601, the
// last shareholder's, 20).
const char* const kReturn =
    "ReturnTypeLetter = \"S\"\nTaxYearDigits = \"95\"\nReturnBaseName = \"SK\"\n"
    "PrintChannelTable(5).Target = \"SKSTMT.TXT\"\ndim HeadingVars 0 20\n"
    "AmountsArray(750) = 10001\nAmountsArray(753) = 501\nAmountsArray(758) = 250\n"
    "AmountsArray(796) = 100\nAmountsArray(797) = 2\nAmountsArray(601) = 20\n"
    "DataFileTable(1).Layout = \"SPROP.LAY\"\nDataFileTable(1).Data = \"SK.S01\"\n"
    "record 1: D411=\"1001\" D412=\"300.50\" D462=\"101\" D424=\"51\"\n"
    "DataFileTable(2).Layout = \"SSHR.LAY\"\nDataFileTable(2).Data = \"SK.S02\"\n"
    "record 2: D210=\"111111111\" D283=\"60\" H19=\"Ann Able\"\n"
    "record 2: D210=\" 22222222\" D283=\"40\" H19=\"Bob Baker\"\n";

class ShareholderK1Test : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    test::WriteFile("SPROP.LAY", "90,6\r\nD,411\r\nD,412\r\nD,423\r\nD,424\r\nD,425\r\nD,462\r\n");
    test::WriteFile("SSHR.LAY", "300,5\r\nD,210\r\nD,283\r\nH,19\r\nH,20\r\nH,21\r\n");
    m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
  }
  void Start(const std::string& extra) {
    test::WriteFile("SK.RET", std::string(kReturn) + extra);
    STARTER::Start(*m, "SK.RET", "SK.RET");
  }
  // Page 1 of the shareholder, loaded as the dispatcher loads it, on fresh lines.
  void Page1(int16_t shareholder) {
    auto& cb = m->cb;
    cb.CurrentDataFile = 2;
    INPUT8::ReadLayout(*m);
    INPUT8::OpenDataFile(*m);
    INPUT8::ReadRecord(*m, shareholder);
    INPUT8::UnpackRecord(*m);
    INPUT8::CloseDataFile(*m, 2);
    cb.CurrentDataFile = 0;
    cb.FormCode = "20SK";
    cb.FormInstance = shareholder;
    cb.FormPage = 1;
    cb.FormLines.Dim(0, 499);
    S00PREP5::PreparePage1(*m);
  }
  std::string Line(int k) const { return Text::RTrim(m->cb.FormLines(k)); }
  Currency A(int slot) const { return m->cb.AmountsArray(slot); }

  std::unique_ptr<Machine> m;
};

struct LineCase {
  int element;
  const char* text;
};

// Page 1 of shareholder 1 alone, then of the last shareholder, whose page runs the rounding pass.
TEST_F(ShareholderK1Test, Page1SharesTheLinesAndTheLastShareholderTakesThe8825Remainders) {
  Start("");
  Page1(1);
  const LineCase first[] = {
      {17, "6001"},                     // 10,001 x .6 = 6,000.6
      {20, "301"},                      // 501 x .6 = 300.6
      {25, "150"},        {33, "451"},  // 11b(1): 301 + 150
      {18, "391"},                      // 600 x .6 + 31 (51 x .6 = 30.6)
      {4, "111-11-1111"}, {50, "Shareholder #1"},
  };
  for (const LineCase& c : first) EXPECT_EQ(Line(c.element), c.text) << "shareholder 1 element " << c.element;
  // Rents 601, expenses 180 (180.3 + .5 cut) + 61; the corporation's net 1,001 - 300 - 101.
  EXPECT_EQ(A(715), Currency::FromInt(600));
  EXPECT_EQ(A(603), Currency::FromInt(601));
  EXPECT_EQ(A(604), Currency::FromInt(241));
  EXPECT_EQ(A(605), Currency::FromInt(31));
  EXPECT_EQ(A(607), Currency::FromInt(391));
  OwnerAllocation::OwnerAllocationRecord own = OwnerAllocation::ReadScratchRecord(*m, 1);
  EXPECT_EQ(own.Figure(2), Currency::FromInt(180));
  EXPECT_EQ(own.RunningSum(1), Currency{});

  Page1(2);
  const LineCase last[] = {
      {17, "4000"},  // 4,000.4
      {20, "200"},      {25, "100"},
      {33, "300"},      {18, "240"},  // 600 + slot 601 less the pass's 380 for shareholder 1 (360 + 20)
      {4, " 22222222"}, {50, "Shareholder #2"},
  };
  for (const LineCase& c : last) EXPECT_EQ(Line(c.element), c.text) << "shareholder 2 element " << c.element;
  // The property's figures less shareholder 1's: 1,001 - 601, 300.50 - 180, 101 - 61.
  EXPECT_EQ(A(603), Currency::FromInt(400));
  EXPECT_EQ(A(604), Currency::FromInt(160));  // 120 (of 120.50) + 40
  EXPECT_EQ(A(605), Currency::FromInt(20));
  EXPECT_EQ(A(607), Currency::FromInt(260));
  EXPECT_EQ(A(608), Currency::FromInt(240));
  const OwnerAllocation::OwnerAllocationRecord rest = OwnerAllocation::ReadScratchRecord(*m, 1);
  EXPECT_EQ(rest.Figure(1) + rest.RunningSum(1), Currency::FromInt(1001));
  EXPECT_EQ(rest.Figure(2), rt::ToCurrency(120.5));
  EXPECT_EQ(rest.Figure(2) + rest.RunningSum(2), rt::ToCurrency(300.5));
  EXPECT_EQ(rest.Figure(13) + rest.RunningSum(13), Currency::FromInt(101));
  EXPECT_EQ(rest.Figure(15), Currency::FromInt(160));
  EXPECT_EQ(m->cb.FormInstance, 2);
  EXPECT_EQ(Text::RTrim(m->cb.EntryText73(19).View()), "Bob Baker");
}

// The K-1 form set of both shareholders through the dispatcher: each page 1 printed with its shares.
TEST_F(ShareholderK1Test, PrintRunPreparesBothShareholders) {
  Start("FormsDirectory = \"" + test::SourcePath("forms").string() +
        "/\"\nPrintPhaseFlagC = -1\n"
        "dim PrintQueue 0 1\n"
        "PrintQueue(1).PrintCode = \"20SK\"\nPrintQueue(1).FormCode = \"20SK\"\n"
        "PrintQueue(1).NextStage = 5\nPrintQueue(1).InstanceDataFile = 2\n"
        "PrintQueue(1).SelectionIndex = 1\nPrintQueue(1).CopyCount = 2\n"
        "dim PrintJobs 0 1\nPrintJobs(1).PrintCode = \"20SK\"\n"
        "PrintJobs(1).SelectionIndex = 1\nPrintJobs(1).CopyCount = 2\n"
        "dim SelectionStrings 0 50\nPrintCtl(1).JobCount = 1\nPrintCtl(1).DispatchMark = -99\n");
  std::ostringstream err;
  ASSERT_EQ(RunChain(*m, BuildProgramRegistry(), "NATFORMS", err), 0) << err.str();

  std::vector<std::string> stages;
  for (const std::string& line : m->rt.TranscriptLines()) {
    if (line.rfind("S00PREP5", 0) == 0) stages.push_back(line.substr(0, line.find(" -> ")));
  }
  ASSERT_EQ(stages.size(), 18u);
  EXPECT_EQ(stages[0], "S00PREP5 FormCode=\"20SK\" FormPage=1 FormInstance=1");
  EXPECT_EQ(stages[9], "S00PREP5 FormCode=\"20SK\" FormPage=1 FormInstance=2");

  const std::string printed = test::ReadFile("SK.prt");
  const std::size_t first = printed.find("FORM 20SK PAGE 1 COPY 1");
  const std::size_t second = printed.find("FORM 20SK PAGE 1 COPY 2");
  ASSERT_NE(first, std::string::npos) << printed;
  ASSERT_NE(second, std::string::npos) << printed;
  const std::string copy1 = printed.substr(first, second - first);
  const std::string copy2 = printed.substr(second);
  for (const char* line :
       {"  17 6001\r\n", "  18 391\r\n", "   4 111-11-1111\r\n", "  50 Shareholder #1\r\n"})
    EXPECT_NE(copy1.find(line), std::string::npos) << line << copy1;
  for (const char* line : {"  17 4000\r\n", "  18 240\r\n", "  33 300\r\n", "  50 Shareholder #2\r\n"})
    EXPECT_NE(copy2.find(line), std::string::npos) << line << copy2;
}

}  // namespace
}  // namespace taxsuite
