#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "TestSupport.h"
#include "runtime/Keyboard.h"
#include "standins/STARTER.h"
#include "suite/ChainRunner.h"
#include "suite/Programs.h"
#include "toolkit/ScreenLibrary.h"

namespace taxsuite {
namespace {

using PrintExample = test::TempDirTest;

// The heading line of every page of a print file, each ended by "|".
std::string PageHeadings(const std::string& printFile) {
  std::istringstream print(test::ReadFile(printFile));
  std::string headings;
  for (std::string line; std::getline(print, line);) {
    if (line.rfind("FORM ", 0) == 0 || line.rfind("STATE ", 0) == 0)
      headings += line.substr(0, line.size() - 1) + "|";
  }
  return headings;
}

// The print example runs through the suite's stage programs into the print file, one heading per chosen
// page, and every stage hands back as its form's record says.
TEST_F(PrintExample, QueuedFormsTravelPageByPageIntoThePrintFile) {
  std::filesystem::create_directories("examples/printing");
  std::filesystem::copy(test::SourcePath("examples/printing/PRINT.RET"), "examples/printing/PRINT.RET");
  std::filesystem::copy(test::SourcePath("forms"), "forms");
  std::filesystem::current_path("examples/printing");
  auto m = std::make_unique<Machine>();
  m->rt.Files().UseSettings(rt::Settings{});
  STARTER::Start(*m, "PRINT.RET", "PRINT.RET");
  std::ostringstream err;
  ASSERT_EQ(RunChain(*m, BuildProgramRegistry(), "NATFORMS", err), kExitNormal) << err.str();
  const std::string headings = PageHeadings("SAMPLE.prt");
  // The return has no depreciation list data file, so page 2 of Form 4562 is left out.
  EXPECT_EQ(headings,
            "FORM 1065 PAGE 1 COPY 1|FORM 1065 PAGE 2 COPY 1|FORM 1065 PAGE 3 COPY 1|FORM 1065 PAGE 4 COPY 1|"
            "FORM 4562 PAGE 1 COPY 1|FORM 4797A PAGE 1 COPY 1|FORM 6252 PAGE 1 COPY 1|"
            "FORM 6252 PAGE 1 COPY 3|STATE NJ FORM NJ1065 PAGE 1 COPY 1|");
  const std::vector<std::string>& path = m->rt.TranscriptLines();
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ(path[path.size() - 3], "P00PREP1 FormCode=\"NJ1065\" FormPage=1 FormInstance=1 -> REGFORMS.Exe");
  EXPECT_EQ(path[path.size() - 2], "REGFORMS printed NJ1065/1/1 StatementSet=\"NJ\" -> NATFORMS");
  EXPECT_EQ(path.back(), "NATFORMS end");
}

// The partnership print run through the print-control program from its key script: the forms and copies
// chosen on the forms list, the state's input program before the federal forms and again after them,
// then batch printing.
TEST_F(PrintExample, PartnershipRunGoesThroughPrintControl) {
  std::filesystem::create_directories("examples");
  std::filesystem::copy(test::SourcePath("examples/printing"), "examples/printing");
  std::filesystem::copy(test::SourcePath("forms"), "forms");
  std::string screens;
  for (const auto& e : std::filesystem::directory_iterator(test::SourcePath("screens"))) {
    if (e.path().extension() == ".scr") screens += test::ReadFile(e.path());
  }
  std::filesystem::current_path("examples/printing");
  test::WriteFile("PRINT.SLB", kit::BuildScreenLibrary(screens));
  auto m = std::make_unique<Machine>();
  m->rt.Files().UseSettings(rt::Settings{});
  STARTER::Start(*m, "PFRM.RET", "PFRM.RET");
  m->rt.Keyboard().SetSource(rt::ScriptedKeys::Load(m->rt.Screen(), "PFRM.KEYS"));
  std::ostringstream err;
  ASSERT_EQ(RunChain(*m, BuildProgramRegistry(), "PFRM", err), kExitNormal) << err.str();
  const std::string headings = PageHeadings("ALPHA.prt");
  // Copies 1 and 3 of the three installment sales; Form 4562 has no list data file for its page 2.
  EXPECT_EQ(headings,
            "FORM 1065 PAGE 1 COPY 1|FORM 1065 PAGE 2 COPY 1|FORM 1065 PAGE 3 COPY 1|FORM 1065 PAGE 4 COPY 1|"
            "FORM 4562 PAGE 1 COPY 1|FORM 4797A PAGE 1 COPY 1|FORM 6252 PAGE 1 COPY 1|"
            "FORM 6252 PAGE 1 COPY 3|STATE FORM NJ1065 PAGE 1 COPY 1|");
  std::vector<std::string> path;
  for (const std::string& line : m->rt.TranscriptLines()) {
    if (line.rfind("REGENTRY", 0) == 0 || line.rfind("NATFORMS ->", 0) == 0 || line.rfind("BATCH", 0) == 0)
      path.push_back(line);
  }
  const std::string kState =
      "REGENTRY StatementSet=\"NJ\" CurrentStateName=\"New Jersey\" StateFileStem=\"ALPHA.NJ\" -> PFRM";
  const std::vector<std::string> kPath = {kState, "NATFORMS -> P00PREP1 1065/1/1", "NATFORMS -> PFRM", kState,
                                          "BATCH RunMode=0 BatchRunFlag=0 ProgramId=\"FRM\""};
  EXPECT_EQ(path, kPath);
  EXPECT_EQ(m->cb.PrintCtl(1).JobCount(), 5);
  EXPECT_EQ(m->cb.PrintCtl(1).PrintItemCount(), 6) << "five forms, one of them twice";
}

}  // namespace
}  // namespace taxsuite
