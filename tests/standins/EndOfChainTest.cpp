#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shared/RunModes.h"
#include "standins/EndOfChain.h"
#include "standins/Standins.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

TEST(EndOfChain, EachEndsTheChainWithItsTranscriptLine) {
  ProgramRegistry reg;
  RegisterEndOfChain(reg);
  struct Case {
    const char* chainTo;
    const char* line;
  };
  // The spellings SCOMP1.EXE and batch show that an extension and lower case still reach the
  // program; the line gives the plain upper-case name.
  const Case kCases[] = {
      {"PCOMP1", "PCOMP1 ReturnTypeLetter=\"P\" ReturnBaseName=\"SAMPLE\""},
      {"SCOMP1.EXE", "SCOMP1 ReturnTypeLetter=\"P\" ReturnBaseName=\"SAMPLE\""},
      {"CCOMP1", "CCOMP1 ReturnTypeLetter=\"P\" ReturnBaseName=\"SAMPLE\""},
      {"PCOMP", "PCOMP ReturnTypeLetter=\"P\" ReturnBaseName=\"SAMPLE\""},
      {"ICOMP011", "ICOMP011 ReturnTypeLetter=\"P\" ReturnBaseName=\"SAMPLE\""},
      {"ICOMP", "ICOMP ReturnTypeLetter=\"P\" ReturnBaseName=\"SAMPLE\""},
      {"UTILITY", "UTILITY ProgramId=\"PROQRV\""},
      {"batch", "BATCH RunMode=10 BatchRunFlag=-1 ProgramId=\"PROQRV\""},
  };
  for (const Case& c : kCases) {
    auto m = std::make_unique<Machine>();
    m->cb.ReturnTypeLetter = "P";
    m->cb.ReturnBaseName = "SAMPLE";
    m->cb.ProgramId = "PROQRV";
    m->cb.RunMode = RunModes::kErrorExit;
    m->cb.BatchRunFlag = -1;
    // A registry for each case, since START chains to that case's target.
    ProgramRegistry withStart;
    RegisterEndOfChain(withStart);
    withStart.Add("START", [&c](Machine& mm) { mm.rt.Chain(c.chainTo); });
    std::ostringstream err;
    EXPECT_EQ(RunChain(*m, withStart, "START", err), kExitNormal) << c.chainTo << err.str();
    // START writes nothing itself, so the one line must come from the program chained to. The
    // assertion also guards the [0] below.
    ASSERT_EQ(m->rt.TranscriptLines().size(), 1u) << c.chainTo;
    EXPECT_EQ(m->rt.TranscriptLines()[0], c.line);
  }
  // Ties the number of registered programs to the table above; a program added to the registration
  // needs a case there too.
  EXPECT_EQ(reg.Names().size(), 8u);
}

}  // namespace
}  // namespace taxsuite

namespace taxsuite {
namespace {

// The state input program and the planner note what the print-control program set up and hand back to it,
// or end the run when the build has no print-control program of the return type.
TEST(PrintRunStandins, StateInputAndPlannerHandBackToPrintControl) {
  struct Case {
    const char* program;
    bool withControl;
    bool plannerPass;
    std::vector<std::string> path;
  };
  // The path ends in SFRM where the print-control program is registered and in the word end where
  // it is not. Both are normal exits, so only the transcript tells them apart.
  const Case kCases[] = {
      {"REGENTRY",
       true,
       false,
       {"REGENTRY StatementSet=\"NJ\" CurrentStateName=\"New Jersey\" StateFileStem=\"SAMPLE.NJ\" -> SFRM",
        "SFRM"}},
      {"REGENTRY.EXE",
       false,
       false,
       {"REGENTRY StatementSet=\"NJ\" CurrentStateName=\"New Jersey\" StateFileStem=\"SAMPLE.NJ\" end"}},
      {"tlentry", true, true, {"TLENTRY PlannerPrintSelect(0)=2 -> SFRM", "SFRM"}},
      {"TLENTRY", false, false, {"TLENTRY PlannerPrintSelect=not dimensioned end"}},
  };
  for (const Case& c : kCases) {
    auto m = std::make_unique<Machine>();
    m->cb.ReturnTypeLetter = "S";
    m->cb.StatementSet = "NJ";
    m->cb.CurrentStateName = "New Jersey";
    m->cb.StateFileStem = "SAMPLE.NJ";
    // Without this the array stays undimensioned, and TLENTRY must say so in its line where
    // reading an element would fail.
    if (c.plannerPass) {
      m->cb.PlannerPrintSelect.Dim(0, 3);
      m->cb.PlannerPrintSelect(0) = 2;
    }
    ProgramRegistry reg;
    RegisterStandins(reg);
    if (c.withControl) {
      m->cb.ProgramId = "FRM";  // the run is the print-control program's
      reg.Add("SFRM", [](Machine& mm) { mm.rt.Transcript("SFRM"); });
    }
    std::ostringstream err;
    EXPECT_EQ(RunChain(*m, reg, c.program, err), kExitNormal) << c.program << err.str();
    EXPECT_EQ(m->rt.TranscriptLines(), c.path) << c.program;
  }
}

}  // namespace
}  // namespace taxsuite
