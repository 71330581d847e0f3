#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "TestSupport.h"
#include "standins/STARTER.h"
#include "suite/ChainRunner.h"
#include "suite/Programs.h"

namespace taxsuite {
namespace {

using PrintExample = test::TempDirTest;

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
  std::istringstream print(test::ReadFile("SAMPLE.prt"));
  std::string headings;
  for (std::string line; std::getline(print, line);) {
    if (line.rfind("FORM ", 0) == 0 || line.rfind("STATE ", 0) == 0)
      headings += line.substr(0, line.size() - 1) + "|";
  }
  // The return has no depreciation list data file, so page 2 of Form 4562 is left out.
  EXPECT_EQ(
      headings,
      "FORM 1065 PAGE 1 COPY 1|FORM 1065 PAGE 2 COPY 1|FORM 1065 PAGE 3 COPY 1|FORM 1065 PAGE 4 COPY 1|"
      "FORM 4562 PAGE 1 COPY 1|FORM 4797A PAGE 1 COPY 1|FORM 6252 PAGE 1 COPY 1|"
      "FORM 6252 PAGE 1 COPY 3|STATE NJ FORM NJ1065 PAGE 1 COPY 1|");
  const std::vector<std::string>& path = m->rt.TranscriptLines();
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ(path[path.size() - 3], "P00PREP1 FormCode=\"NJ1065\" FormPage=1 FormInstance=1 -> REGFORMS.Exe");
  EXPECT_EQ(path[path.size() - 2], "REGFORMS printed NJ1065/1/1 StatementSet=\"NJ\" -> NATFORMS");
  EXPECT_EQ(path.back(), "NATFORMS end");
}

}  // namespace
}  // namespace taxsuite
