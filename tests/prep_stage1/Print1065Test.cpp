#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "shared/StatementFixture.h"
#include "standins/STARTER.h"
#include "suite/ChainRunner.h"
#include "suite/Programs.h"

namespace taxsuite {
namespace {

using Print1065 = test::TempDirTest;

// Form 1065 pages 1 to 4 go from NATFORMS through P00PREP1 and back into the print file with the lines the
// stage wrote; the statement behind page 4 goes to channel 1.
TEST_F(Print1065, FourPagesThroughTheStageIntoThePrintFile) {
  std::filesystem::copy(test::SourcePath("forms"), "forms");
  std::filesystem::copy(test::Fixture("prep_stage1/PRINT1065.RET"), "PRINT1065.RET");
  auto m = std::make_unique<Machine>();
  m->rt.Files().UseSettings(rt::Settings{});
  STARTER::Start(*m, "PRINT1065.RET", "PRINT1065.RET");
  std::ostringstream err;
  ASSERT_EQ(RunChain(*m, BuildProgramRegistry(), "NATFORMS", err), kExitNormal) << err.str();
  // The amount lines of the definition print the return's empty slots as 0; its blank fields print nothing.
  const auto zeros = [](std::initializer_list<int> fields) {
    std::vector<std::string> lines;
    for (int f : fields) lines.push_back((f < 10 ? "   " : "  ") + std::to_string(f) + " 0");
    return lines;
  };
  const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const std::vector<std::string>& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<std::string> expected =
      join({{"FORM 1065 PAGE 1 COPY 1", "   1 7/1", "   2 6/30", "   3 96", "   5 ALPHA PARTNERS",
             "   6 123456789", "   7 12 MAIN ST", "   9 SPRINGFIELD, IL  62704", "  14 X", "  19 X"},
            zeros({33, 34, 35, 36, 38, 40, 42, 43, 50, 52, 57, 58}),
            {"\f", "FORM 1065 PAGE 2 COPY 1", "   2 12-3456789", "  12 X", "  18 X",
             "  25 X",  // the Y/else answers left blank mark their second box
             "  27 X", "  29 X", "  31 X", "  33 X", "  35 X", "  37 X", "  40 X", "  42 X", "  44 X", "\f",
             "FORM 1065 PAGE 3 COPY 1"},
            zeros({1, 2, 5, 6, 7, 12, 13, 14, 16, 18, 20, 21, 22}),
            {"  45 X", "\f", "FORM 1065 PAGE 4 COPY 1"},
            zeros({1, 63}),
            {"  64 1500",  // Schedule M-1 line 2 as entered, its statement mark beside it
             "  65 See Stmt."},
            zeros({66, 68, 69, 70, 71, 72, 73, 74, 75, 88, 89, 90, 92, 93, 94, 96, 97}),
            {"\f"}});
  EXPECT_TRUE(test::SameLines(expected, test::PrintedLines("ALPHA.prt")));
  const std::string statement = test::ReadFile("ALPHA.STM");
  EXPECT_NE(statement.find("Form 1065 - Income, Line 4"), std::string::npos);
  EXPECT_NE(statement.find("Fund B"), std::string::npos);
  EXPECT_NE(statement.find("TOTAL" + std::string(71, ' ') + "376."), std::string::npos);  // 250 + 125.50
  const std::vector<std::string>& path = m->rt.TranscriptLines();
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path[path.size() - 2], "P00PREP1 FormCode=\"1065\" FormPage=4 FormInstance=1 -> NATFORMS.exe");
}

}  // namespace
}  // namespace taxsuite
