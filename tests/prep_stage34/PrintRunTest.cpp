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
D2 = "12-3456789"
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

// The sample individual return computed by its stage chain and then printed by the print run, as the demo
// runs it: every page through IPREPFED with the field assignments of forms/dat. The printout is the golden
// file and holds, on their pages, the figures worked by hand from the entered data: wages 52,000, interest
// 800 and the business's 18,000 (receipts 30,000 less 4,000 and 8,000) make 70,800; half the self-employment
// tax of 2,543 (18,000 x 0.9235 = 16,623, x 0.153) is 1,272, AGI 69,528. Itemized 6,000 + 7,200 + 1,500 =
// 14,700 (medical 3,000 under 7.5 percent of AGI, 5,215; preparation 300 under 2 percent, 1,391), four
// exemptions 10,000, taxable 44,828, table tax 7,481 (5,850 + 28 percent of 5,825), care credit 20 percent of
// 4,800 = 960; the nanny's 5,500 at 12.4, 2.9 and 0.8 percent is 682 + 160 + 44 = 886; total tax 6,521 +
// 2,543 + 886 = 9,950 against payments of 6,200 + 3,000, 9,200. Schedule A: taxes 3,400 + 2,600 = 6,000.
// Schedule H: 12.4 percent of 5,500 is 682, 2.9 percent 159.50, 160; the two 842.
TEST_F(StagePrintRun, IndividualSampleComputedThenPrinted) {
  struct Line {
    const char* page;
    const char* line;
  };
  const Line kWorked[] = {
      {"FORM 1040 PAGE 1 COPY 1", "  22 70800"},  {"FORM 1040 PAGE 1 COPY 1", "  25 1272"},
      {"FORM 1040 PAGE 1 COPY 1", "  31 69528"},  {"FORM 1040 PAGE 2 COPY 1", "  34 14700"},
      {"FORM 1040 PAGE 2 COPY 1", "  36 10000"},  {"FORM 1040 PAGE 2 COPY 1", "  37 44828"},
      {"FORM 1040 PAGE 2 COPY 1", "  38 7481"},   {"FORM 1040 PAGE 2 COPY 1", "  41 960"},
      {"FORM 1040 PAGE 2 COPY 1", "  46 6521"},   {"FORM 1040 PAGE 2 COPY 1", "  47 2543"},
      {"FORM 1040 PAGE 2 COPY 1", "  53 886"},    {"FORM 1040 PAGE 2 COPY 1", "  54 9950"},
      {"FORM 1040 PAGE 2 COPY 1", "  61 9200"},   {"FORM SCHA PAGE 1 COPY 1", "   3 5215"},
      {"FORM SCHA PAGE 1 COPY 1", "   9 6000"},   {"FORM SCHA PAGE 1 COPY 1", "  25 1391"},
      {"FORM SCHA PAGE 1 COPY 1", "  28 14700"},  {"FORM SCHC PAGE 1 COPY 1", "  31 18000"},
      {"FORM SCHSE PAGE 1 COPY 1", "   4 16623"}, {"FORM SCHSE PAGE 1 COPY 1", "   5 2543"},
      {"FORM 2441 PAGE 1 COPY 1", "   3 4800"},   {"FORM 2441 PAGE 1 COPY 1", "   9 960"},
      {"FORM SCHH PAGE 1 COPY 1", "   2 682"},    {"FORM SCHH PAGE 1 COPY 1", "   4 160"},
      {"FORM SCHH PAGE 1 COPY 1", "   8 842"},    {"FORM SCHH PAGE 1 COPY 1", "  15 44"},
      {"FORM SCHH PAGE 1 COPY 1", "  27 886"}};
  namespace fs = std::filesystem;
  fs::create_directories("examples");
  fs::copy(test::SourcePath("examples/individual"), "examples/individual");
  fs::copy(test::SourcePath("forms"), "forms", fs::copy_options::recursive);
  fs::current_path("examples/individual");
  const ProgramRegistry registry = BuildProgramRegistry();
  // The second run goes over the files the first left in the folder and prints the same.
  for (const int run : {1, 2}) {
    auto m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
    STARTER::Start(*m, "SAMPLE.RET", "SAMPLE.RET");
    std::ostringstream err;
    ASSERT_EQ(RunChain(*m, registry, "ICOMP2", err), kExitNormal) << err.str();
    ASSERT_EQ(RunChain(*m, registry, "IFRM", err), kExitNormal) << err.str();
    const std::string printed = test::ReadFile("SAMPLE.prt");
    EXPECT_EQ(printed, test::ReadFile(test::Fixture("printed/INDIVIDUAL.PRN"))) << "run " << run;
    for (const Line& l : kWorked) {
      EXPECT_NE(test::PageText(printed, l.page).find(std::string("\r\n") + l.line + "\r\n"),
                std::string::npos)
          << l.page << ": no line \"" << l.line << "\"";
    }
    const std::vector<std::string>& path = m->rt.TranscriptLines();
    ASSERT_GE(path.size(), 9u);
    EXPECT_EQ(path[path.size() - 9], "IFRM 6 jobs, 6 form copies -> NATFORMS");
    EXPECT_EQ(path.back(), "NATFORMS printed SCHH/1/1 end");
    EXPECT_FALSE(fs::exists("SAMPLE.STM")) << "no statements";
  }
}

// An individual return with two businesses: each Schedule C copy prints its own record's figures,
// recomputed by IPREPFED, and the two copies of the carryforward schedule the list asks for travel
// IPREPFED -> I00PREP9 -> NATFORMS. In run modes 111 and 666 page 1 of each form empties statement channel
// 1's file, never the print file. In run mode 666 and under a form-code filter the forms still print the
// copies of the individual rule: one Schedule C per business, the schedule's two pages.
TEST_F(StagePrintRun, IndividualRunWithTwoScheduleCCopies) {
  std::filesystem::copy(test::SourcePath("forms"), "forms", std::filesystem::copy_options::recursive);
  test::WriteFile("SCHC.LAY", "101,7,G,222,C,2041,C,2042,C,2062,C,2070,C,1349,C,1350\n");
  test::WriteFile(
      "I00prtS.dat",
      "0\n2\n"
      "1,\"SCHC\",1,\"Schedule C\",\"Profit or Loss From Business\",0,0,0,\"SCHC\",1,1,0,\"Business\"\n"
      "2,\"CRRY\",2,\"Carryforwards\",\"Schedule of Carryforward Amounts\",9,0,0,\"CRRY\",0,2,2,\"Page\"\n");
  const std::string ret =
      "ReturnTypeLetter = \"I\"\nTaxYearDigits = \"95\"\nReturnBaseName = \"T\"\nFormsDirectory = "
      "\"forms\\\"\n"
      "H1 = \"JOHN Q PUBLIC\"\ndim HeadingVars 0 20\nHeadingVars(1) = \"JOHN Q PUBLIC\"\n"
      "HeadingVars(6) = \"123456789\"\nPrintChannelTable(1).Target = \"T.STM\"\n"
      "DataFileTable(1).Layout = \"SCHC.LAY\"\nDataFileTable(1).Data = \"T.I01\"\n"
      "record 1: G222=\"Print Shop\" C2041=\"40000\" C2042=\"1000\" C2062=\"5000\" C2070=\"2500\" "
      "C1349=\"250\"\n"
      "record 1: G222=\"Bakery\" C2041=\"12000\" C2062=\"14000\" C1349=\"75\" C1350=\"30\"\n";
  // Copy 1: 40,000 less returns of 1,000 is 39,000; expenses 5,000 + 2,500; profit 31,500. Copy 2: 12,000
  // less 14,000 of expenses, a loss of 2,000.
  const auto scheduleC = [](int copy, const std::vector<std::string>& lines) {
    std::vector<std::string> all = lines;
    all.push_back("  40 JOHN Q PUBLIC");
    all.push_back(copy == 1 ? "  41 Print Shop" : "  41 Bakery");
    return Page("FORM SCHC PAGE 1 COPY " + std::to_string(copy), all);
  };
  // The amount lines end in column 76: a two-blank indent, the caption filled with "." to 61 characters,
  // blanks, the amount.
  const std::string dots = std::string(61 - 18, '.');
  const std::string expected =
      scheduleC(1, {"   1 40000", "   2 1000", "   3 39000", "   4 0", "   5 39000", "   6 0", "   7 39000",
                    "  28 7500", "  29 31500", "  30 0", "  31 31500"}) +
      scheduleC(2, {"   1 12000", "   3 12000", "   4 0", "   5 12000", "   6 0", "   7 12000", "  28 14000",
                    "  29 -2000", "  30 0", "  31 -2000"}) +
      Page("FORM CRRY PAGE 1 COPY 1",
           {"   1 " + std::string(19, ' ') + "Schedule of Carryforward Amounts to 1996",
            "   4 JOHN Q PUBLIC" + std::string(76 - 13 - 11, ' ') + "123-45-6789",
            "   5 " + std::string(76, '-'), "   7 Schedule C - Business Use of Home Carryovers",
            "   8 " + std::string(44, '-'), "   9   Business Name:  Print Shop",
            "  10   Operating Expenses" + dots + std::string(74 - 61 - 4, ' ') + "250.",
            "  12   Business Name:  Bakery",
            "  13   Operating Expenses" + dots + std::string(74 - 61 - 3, ' ') + "75.",
            "  14   Excess Casualty Losses and Depreciation" + std::string(61 - 39, '.') +
                std::string(74 - 61 - 3, ' ') + "30."}) +
      // The list's second copy of the schedule: the whole schedule fits on page 1, page 2 is its header.
      Page("FORM CRRY PAGE 1 COPY 2",
           {"   1 " + std::string(12, ' ') + "Schedule of Carryforward Amounts to 1996 - Page 2",
            "   4 JOHN Q PUBLIC" + std::string(76 - 13 - 11, ' ') + "123-45-6789",
            "   5 " + std::string(76, '-')});
  const std::vector<std::string> kPath = {
      "IFRM 2 jobs, 4 form copies -> NATFORMS",
      "NATFORMS -> IPREPFED SCHC/1/1",
      "NATFORMS printed SCHC/1/1 -> IPREPFED SCHC/1/2",
      "NATFORMS printed SCHC/1/2 -> IPREPFED CRRY/1/1",
      "I00PREP9 FormCode=\"CRRY\" FormPage=1 FormInstance=1 -> NATFORMS.Exe",
      "NATFORMS printed CRRY/1/1 -> IPREPFED CRRY/1/2",
      "I00PREP9 FormCode=\"CRRY\" FormPage=1 FormInstance=2 -> NATFORMS.Exe",
      "NATFORMS printed CRRY/1/2 end",
  };
  struct Case {
    int16_t runMode;
    const char* filter;
  };
  const Case kCases[] = {{.runMode = 0, .filter = ""},
                         {.runMode = 111, .filter = ""},
                         {.runMode = 666, .filter = ""},
                         {.runMode = 0, .filter = "SCHC"}};
  for (const Case& c : kCases) {
    const int16_t runMode = c.runMode;
    test::WriteFile("T.RET", ret);
    test::WriteFile("T.STM", "earlier statements\r\n");
    auto m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
    STARTER::Start(*m, "T.RET", "T.RET");
    m->cb.RunMode = runMode;
    m->cb.FormCodeFilter = c.filter;
    const std::string records = test::ReadFile("T.I01");
    std::ostringstream err;
    ASSERT_EQ(RunChain(*m, BuildProgramRegistry(), "IFRM", err), kExitNormal) << err.str();
    EXPECT_EQ(test::ReadFile("T.prt"), expected) << "run mode " << runMode << " filter " << c.filter;
    std::vector<std::string> path = m->rt.TranscriptLines();
    path.erase(path.begin());  // the starter's
    EXPECT_EQ(path, kPath) << "run mode " << runMode << " filter " << c.filter;
    EXPECT_EQ(m->cb.AmountsArray(1801), test::Dollars(31500))
        << "run mode " << runMode << " filter " << c.filter;
    EXPECT_EQ(m->cb.AmountsArray(1802), test::Dollars(-2000))
        << "run mode " << runMode << " filter " << c.filter;
    EXPECT_EQ(std::filesystem::exists("T.STM"), runMode == 0)
        << "run mode " << runMode << " filter " << c.filter;
    EXPECT_EQ(test::ReadFile("T.I01"), records) << "the business records are read, never written";
    EXPECT_EQ(m->cb.RunMode, runMode) << "IPREPFED reads the run mode as it came";
    EXPECT_EQ(m->cb.FormCodeFilter, c.filter);
  }
}

// The print file cannot be statement channel 1's target, which the individual preparation deletes, whether
// the run comes from IFRM or starts at NATFORMS from a return that carries its jobs.
TEST_F(StagePrintRun, IndividualRunKeepsThePrintFileApartFromStatements) {
  test::WriteFile("I00prtS.dat", "0\n1\n1,\"1040\",1,\"Form 1040\",\"\",0,0,0,\"1040\",0,0,1,\"\"\n");
  const std::string ret =
      "ReturnTypeLetter = \"I\"\nReturnBaseName = \"T\"\nPrintChannelTable(1).Target = \"t.PRT\"\n"
      "PrintPhaseFlagC = -1\ndim PrintQueue 0 1\nPrintQueue(1).PrintCode = \"1040\"\n"
      "PrintQueue(1).FormCode = \"1040\"\ndim PrintJobs 0 1\nPrintJobs(1).PrintCode = \"1040\"\n"
      "PrintCtl(1).JobCount = 1\nPrintCtl(1).DispatchMark = -99\n";
  for (const char* start : {"IFRM", "NATFORMS"}) {
    test::WriteFile("T.RET", ret);
    test::WriteFile("T.prt", "an earlier printout\r\n");
    auto m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
    STARTER::Start(*m, "T.RET", "T.RET");
    std::ostringstream err;
    EXPECT_EQ(RunChain(*m, BuildProgramRegistry(), start, err), kExitRuntimeError) << start;
    EXPECT_EQ(err.str(),
              "Run-time error 5: Illegal function call (statement channel 1 prints to the print file T.prt; "
              "give it a file of its own) in NATFORMS\n")
        << start;
    EXPECT_EQ(test::ReadFile("T.prt"), "an earlier printout\r\n") << start << ": refused before any page";
  }
}

}  // namespace
}  // namespace taxsuite
