#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "standins/STARTER.h"
#include "suite/ChainRunner.h"
#include "suite/Programs.h"

namespace taxsuite {
namespace {

using StagePrintRun = test::TempDirTest;

const char* const kReturn = R"(ReturnTypeLetter = "P"
TaxYearDigits = "95"
ReturnBaseName = "SAMPLE"
FormsDirectory = "forms\"
PrintPhaseFlagC = -1
H1 = "ALPHA PARTNERS"
D1 = "12-3456789"
AmountsArray(219) = 1000
DataFileTable(3).Layout = "T6252.LAY"
DataFileTable(3).Data = "SAMPLE.P03"
record 3: A99="N" A104="1" C153="010190" C154="061595" D2="123456789" D416="10000" D418="6000" D419="1000" D420="500" D422="2000" D423="1500"
record 3: A99="N" C153="010190" C154="061595" D416="99999"
record 3: A99="Y" A102="Y" A103="N" C153="010195" C154="061595" D416="3000" D418="2000" D422="600"
item 54: "Truck" @34="010190" @40="061595" @46="5000" @53="2000" @60="6000"
item 54: "Desk" @34="010195" @40="061595" @46="300" @53="0" @60="500"
dim PrintQueue 0 2
PrintQueue(1).PrintCode = "4797A"
PrintQueue(1).FormCode = "4797A"
PrintQueue(1).NextStage = 3
PrintQueue(2).PrintCode = "6252"
PrintQueue(2).FormCode = "6252"
PrintQueue(2).NextStage = 3
PrintQueue(2).InstanceDataFile = 3
dim PrintJobs 0 2
PrintJobs(1).PrintCode = "4797A"
PrintJobs(2).PrintCode = "6252"
PrintJobs(2).SelectionIndex = 1
PrintJobs(2).CopyCount = 3
dim SelectionStrings 0 50
select 1: 1 3
PrintCtl(1).JobCount = 2
PrintCtl(1).DispatchMark = -99
)";

std::string Page(const std::string& heading, const std::vector<std::string>& lines) {
  std::string s = heading + "\r\n";
  for (const std::string& l : lines) s += l + "\r\n";
  return s + "\f\r\n";
}

// Form 4797 page 1 and two of three installment sales through the partnership's stage 3, with the forms'
// definitions of the repository.
TEST_F(StagePrintRun, Form4797AndForm6252Copies) {
  std::filesystem::copy(test::SourcePath("forms"), "forms");
  const char* const fields[] = {"A,99",  "A,102", "A,103", "A,104", "C,153", "C,154",
                                "C,155", "D,2",   "D,416", "D,417", "D,418", "D,419",
                                "D,420", "D,421", "D,422", "D,423", "D,424"};
  std::string layout = "175\r\n17\r\n";
  for (const char* f : fields) layout += std::string(f) + "\r\n";
  test::WriteFile("T6252.LAY", layout);
  test::WriteFile("PRINT.RET", kReturn);
  auto m = std::make_unique<Machine>();
  m->rt.Files().UseSettings(rt::Settings{});
  STARTER::Start(*m, "PRINT.RET", "PRINT.RET");
  std::ostringstream err;
  ASSERT_EQ(RunChain(*m, BuildProgramRegistry(), "NATFORMS", err), kExitNormal) << err.str();

  const std::string expected =
      Page("FORM 4797A PAGE 1 COPY 1",
           {"   1 ALPHA PARTNERS", "   2 12-3456789", "   4 Truck", "   5 01/01/90", "   6 06/15/95",
            "   7 5000", "   8 2000", "   9 6000", "  11 1000", "  62 Desk", "  63 01/01/95", "  64 06/15/95",
            "  65 300", "  66 0", "  67 500", "  68 200"}) +
      // Gross profit 4,500 on 10,000; 2,000 received this year at 45 percent.
      Page("FORM 6252 PAGE 1 COPY 1", {"   1 ALPHA PARTNERS",
                                       "   2 12-3456789",
                                       "   7 X",
                                       "  12 10000",
                                       "  15 5000",
                                       "  17 0",
                                       "  18 5500",
                                       "  19 4500",
                                       "  20 0",
                                       "  21 4500",
                                       "  22 0",
                                       "  23 10000",
                                       "  24 45",
                                       "  25 0",
                                       "  26 2000",
                                       "  27 2000",
                                       "  28 1500",
                                       "  29 900",
                                       "  30 0",
                                       "  31 900",
                                       "  36 X",
                                       "  44 0",
                                       "  45 0",
                                       "  46 0",
                                       "  47 0",
                                       "  48 0",
                                       "  49 0"}) +
      // Gross profit 1,000 on 3,000; 600 received at a third; no identifying number entered.
      Page("FORM 6252 PAGE 1 COPY 3", {"   1 ALPHA PARTNERS",
                                       "   6 X",
                                       "   8 X",
                                       "  12 3000",
                                       "  15 2000",
                                       "  17 0",
                                       "  18 2000",
                                       "  19 1000",
                                       "  20 0",
                                       "  21 1000",
                                       "  22 0",
                                       "  23 3000",
                                       "  24 33.3333333333333",
                                       "  25 0",
                                       "  26 600",
                                       "  27 600",
                                       "  28 0",
                                       "  29 200",
                                       "  30 0",
                                       "  31 200",
                                       "  35 X",
                                       "  44 0",
                                       "  45 0",
                                       "  46 0",
                                       "  47 0",
                                       "  48 0",
                                       "  49 0"});
  EXPECT_EQ(test::ReadFile("SAMPLE.prt"), expected);
  const std::vector<std::string>& path = m->rt.TranscriptLines();
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path[path.size() - 2], "P00PREP3 FormCode=\"6252\" FormPage=1 FormInstance=3 -> NATFORMS.exe");
}

}  // namespace
}  // namespace taxsuite
