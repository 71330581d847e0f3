#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "suite/Programs.h"

namespace taxsuite {
namespace {

// Every business preparation stage runs its frame: channel 1, and back to the state forms program or to the
// federal dispatcher under its own spelling of the name.
TEST(PrepStagePrograms, EachHandsBackByItsOwnLiteral) {
  struct Case {
    const char* program;
    const char* federal;
  };
  const Case kCases[] = {
      {"P00PREP1", "NATFORMS.exe"}, {"S00PREP1", "NATFORMS.Exe"}, {"C00PREP1", "NATFORMS.exe"},
      {"P00PREP2", "NATFORMS.exe"}, {"S00PREP2", "NATFORMS.Exe"}, {"C00PREP2", "NATFORMS.exe"},
      {"P00PREP3", "NATFORMS.exe"}, {"S00PREP3", "NATFORMS.exe"}, {"C00PREP3", "NATFORMS.exe"},
      {"P00PREP4", "NATFORMS.exe"}, {"S00PREP4", "NATFORMS.exe"}, {"C00PREP4", "NATFORMS.exe"},
  };
  const ProgramRegistry registry = BuildProgramRegistry();
  for (const Case& c : kCases) {
    for (int16_t nextStage : {2, 0, -2}) {
      auto m = std::make_unique<Machine>();
      m->cb.PrintQueue.Dim(0, 1);
      m->cb.PrintQueue(1).SetNextStage(nextStage);
      m->cb.FormIndex = 1;
      m->cb.FormCode = "NOSUCH";
      m->cb.FormPage = 1;
      m->cb.CurrentChannel = 9;
      const ProgramMain* main = registry.Find(c.program);
      ASSERT_NE(main, nullptr) << c.program;
      std::string target = "(no chain)";
      try {
        (*main)(*m);
      } catch (const rt::ChainTo& to) {
        target = to.name;
      }
      EXPECT_EQ(target, nextStage < 0 ? "REGFORMS.Exe" : c.federal)
          << c.program << " NextStage " << nextStage;
      EXPECT_EQ(m->cb.CurrentChannel, 1) << c.program;
    }
  }
}

}  // namespace
}  // namespace taxsuite
