#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "standins/EndOfChain.h"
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
    m->cb.RunMode = 10;
    m->cb.BatchRunFlag = -1;
    ProgramRegistry withStart;
    RegisterEndOfChain(withStart);
    withStart.Add("START", [&c](Machine& mm) { mm.rt.Chain(c.chainTo); });
    std::ostringstream err;
    EXPECT_EQ(RunChain(*m, withStart, "START", err), kExitNormal) << c.chainTo << err.str();
    ASSERT_EQ(m->rt.TranscriptLines().size(), 1u) << c.chainTo;
    EXPECT_EQ(m->rt.TranscriptLines()[0], c.line);
  }
  EXPECT_EQ(reg.Names().size(), 8u);
}

}  // namespace
}  // namespace taxsuite
