#include <gtest/gtest.h>

#include <sstream>

#include "TestSupport.h"
#include "suite/ChainRunner.h"
#include "suite/CommandLine.h"
#include "toolkit/ScreenLibrary.h"

namespace taxsuite {
namespace {

class CommandLine : public test::TempDirTest {
 protected:
  int Run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    return RunCommandLine(args, out, err);
  }
  std::ostringstream out, err;
};

constexpr const char* kReturn =
    "# tiny return\n"
    "ReturnTypeLetter = \"P\"\n"
    "ReturnBaseName = \"TINY\"\n"
    "AmountsArray(43) = 7369\n"
    "PersonAmounts(13) = 52000.50\n"
    "FormFlags(5,5,1) = 1\n"
    "D440 = \"1500\"\n"
    "DataFileTable(2).RecordLength = 300\n";

TEST_F(CommandLine, RunsFromAReturnShowsAndSavesAnImageThatShowReads) {
  test::WriteFile("RET/TINY.RET", kReturn);
  test::WriteFile("K.KEY", "# no key waits in this run\n");
  ASSERT_EQ(Run({"run",          "PCOMP1",
                 "--return",     "RET/TINY.RET",
                 "--show",       "AmountsArray(43)",
                 "--show",       "FormFlags(5,5,1)",
                 "--show",       "D440",
                 "--show",       "DataFileTable(2).RecordLength",
                 "--show",       "PersonAmounts(13)",
                 "--save-image", "OUT.CBK",
                 "--transcript", "RUN.LOG",
                 "--keys",       "K.KEY",
                 "--screen-log", "S.LOG"}),
            kExitNormal)
      << err.str();
  EXPECT_EQ(out.str(),
            "AmountsArray(43) = 7369\n"
            "FormFlags(5,5,1) = 1\n"
            "D440 = \"1500           \"\n"
            "DataFileTable(2).RecordLength = 300\n"
            "PersonAmounts(13) = 52000.5\n");
  EXPECT_EQ(test::ReadFile("RUN.LOG"),
            "STARTER RET/TINY.RET ReturnTypeLetter=\"P\" ReturnBaseName=\"TINY\"\n"
            "PCOMP1 ReturnTypeLetter=\"P\" ReturnBaseName=\"TINY\"\n");
  EXPECT_EQ(std::filesystem::current_path(), Dir()) << "the run's directory is left again";

  ASSERT_EQ(Run({"show", "OUT.CBK", "AmountsArray(43)", "D440", "ReturnBaseName"}), kExitNormal) << err.str();
  EXPECT_EQ(out.str(), "AmountsArray(43) = 7369\nD440 = \"1500           \"\nReturnBaseName = \"TINY\"\n");

  ASSERT_EQ(
      Run({"run", "BATCH", "--image", "OUT.CBK", "--show", "PersonAmounts(13)", "--transcript", "B.LOG"}),
      kExitNormal)
      << err.str();
  EXPECT_EQ(out.str(), "PersonAmounts(13) = 52000.5\n");
  EXPECT_EQ(test::ReadFile("B.LOG"), "BATCH RunMode=0 BatchRunFlag=0 ProgramId=\"\"\n");
}

TEST_F(CommandLine, ABadReturnFileRunsNothing) {
  test::WriteFile("BAD.RET", "ReturnTypeLetter = \"P\"\nAmountArray(2) = 5\n");
  EXPECT_EQ(
      Run({"run", "PCOMP1", "--return", "BAD.RET", "--show", "ReturnTypeLetter", "--save-image", "X.CBK"}),
      kExitRuntimeError);
  EXPECT_EQ(err.str(), "BAD.RET:2: unknown member \"AmountArray\"\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(std::filesystem::exists("X.CBK"));
  EXPECT_EQ(Run({"run", "PCOMP1", "--return", "NONE.RET"}), kExitRuntimeError);
  EXPECT_EQ(err.str(), "NONE.RET: cannot open the return file\n");
}

TEST_F(CommandLine, AfterARunTimeErrorShowsButSavesNoImage) {
  test::WriteFile("T.RET", kReturn);
  EXPECT_EQ(
      Run({"run", "NOSUCH", "--return", "T.RET", "--show", "AmountsArray(43)", "--save-image", "X.CBK"}),
      kExitRuntimeError);
  EXPECT_EQ(err.str(), "Run-time error 53: File not found (program NOSUCH) in (start)\n");
  EXPECT_EQ(out.str(), "AmountsArray(43) = 7369\n");
  EXPECT_FALSE(std::filesystem::exists("X.CBK"));
}

TEST_F(CommandLine, UsageErrorsAndRefusedImages) {
  test::WriteFile("T.RET", kReturn);
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  };
  const Case kCases[] = {
      {{}, kExitUsage, "usage:"},
      {{"run"}, kExitUsage, "usage:"},
      {{"run", "PCOMP1"}, kExitUsage, "give either --return or --image"},
      {{"run", "PCOMP1", "--return", "T.RET", "--image", "X.CBK"},
       kExitUsage,
       "give either --return or --image"},
      {{"run", "PCOMP1", "--return"}, kExitUsage, "--return needs a value"},
      {{"run", "PCOMP1", "--return", "T.RET", "--fast", "1"}, kExitUsage, "unknown option --fast"},
      {{"run", "PCOMP1", "--return", "T.RET", "--show", "AmountArray(1)"},
       kExitUsage,
       "unknown member \"AmountArray\""},
      {{"run", "PCOMP1", "--return", "T.RET", "--show", "AmountsArray("}, kExitUsage, "expected an index"},
      {{"run", "PCOMP1", "--return", "T.RET", "--dir", "NODIR"}, kExitUsage, "no such directory"},
      {{"run", "PCOMP1", "--return", "T.RET", "--show", "AmountsArray(99999)"},
       kExitRuntimeError,
       "index 99999 outside 0 to 4999"},
      {{"show", "NONE.CBK", "FilingStatus"}, kExitRuntimeError, "NONE.CBK: cannot open the image"},
      {{"show", "T.RET", "FilingStatus"}, kExitRuntimeError, "T.RET: not a common-block image"},
      {{"show", "T.RET"}, kExitUsage, "usage:"},
  };
  for (const Case& c : kCases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    EXPECT_EQ(Run(c.args), c.status) << line << err.str();
    EXPECT_NE(err.str().find(c.says), std::string::npos) << line << ": got " << err.str();
  }
}

TEST_F(CommandLine, ProgramsListsTheEndOfChainStandIns) {
  ASSERT_EQ(Run({"programs"}), kExitNormal);
  for (const char* p : {"BATCH", "CCOMP1", "ICOMP", "ICOMP011", "PCOMP", "PCOMP1", "SCOMP1", "UTILITY"}) {
    EXPECT_NE(out.str().find(std::string(p) + "\n"), std::string::npos) << p;
  }
}

TEST_F(CommandLine, ScreensBuildsOneLibraryFromSeveralSourcesOrLeavesTheOldOne) {
  test::WriteFile("a.scr", "screen ONE 1 1\n|1\nend");  // no line end at the end of a source
  test::WriteFile("b.scr", "screen TWO 2 2\n|2\nend\n");
  ASSERT_EQ(Run({"screens", "X.SLB", "a.scr", "b.scr"}), kExitNormal) << err.str();
  kit::ScreenLibrary lib;
  ASSERT_EQ(lib.Open("X.SLB", rt::Settings{}), 0);
  EXPECT_TRUE(lib.Holds("ONE"));
  EXPECT_TRUE(lib.Holds("TWO"));

  test::WriteFile("bad.scr", "screen THREE 1 1\n|3\n");
  EXPECT_EQ(Run({"screens", "X.SLB", "bad.scr"}), kExitRuntimeError);
  EXPECT_NE(err.str().find("screen THREE has no end"), std::string::npos) << err.str();
  EXPECT_EQ(Run({"screens", "X.SLB", "none.scr"}), kExitUsage);
  ASSERT_EQ(lib.Open("X.SLB", rt::Settings{}), 0);  // the old library is still whole
  EXPECT_TRUE(lib.Holds("TWO"));
}

}  // namespace
}  // namespace taxsuite
