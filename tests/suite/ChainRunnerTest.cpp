/*
 * Runs short chains of made-up programs to pin down how control passes from one to the next. Apart
 * from the name test, each test registers lambdas under program names and starts the first through
 * RunChain, which answers with an exit code and writes a failure's message to err. A program hands
 * over by calling Chain; one that simply returns ends the chain normally, and an error that no
 * trap takes ends it with a message naming the program that was running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>

#include "runtime/Runtime.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

struct Chain : ::testing::Test {
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
  ProgramRegistry reg;
  std::ostringstream err;
  int Run(const std::string& first) { return RunChain(*m, reg, first, err); }
};

TEST_F(Chain, ProgramNamesNormalise) {
  // Directory, extension, outer blanks and letter case all drop out, so these spellings find one
  // registered program.
  const char* kSame[] = {"NATFORMS.exe", "NATFORMS.Exe", "natforms", "  natforms.EXE ",
                         "C:\\SUITE\\NatForms.exe"};
  for (const char* n : kSame) EXPECT_EQ(rt::NormaliseProgramName(n), "NATFORMS") << n;
}

TEST_F(Chain, HandsOverInOrderAndEndsWhenAProgramReturns) {
  std::string path;
  reg.Add("A", [&](Machine& mm) {
    path += "A";
    mm.rt.Chain("b.exe");
  });
  reg.Add("B", [&](Machine& mm) {
    path += "B";
    mm.rt.Chain("C");
  });
  reg.Add("C", [&](Machine&) { path += "C"; });
  EXPECT_EQ(Run("a"), kExitNormal);
  EXPECT_EQ(path, "ABC");
}

TEST_F(Chain, UnknownProgramIsErrorFiftyThree) {
  // The message ends in A, the program that asked for the hand-over, because NOSUCH never ran.
  reg.Add("A", [](Machine& mm) { mm.rt.Chain("NOSUCH"); });
  EXPECT_EQ(Run("A"), kExitRuntimeError);
  EXPECT_EQ(err.str(), "Run-time error 53: File not found (program NOSUCH) in A\n");
}

TEST_F(Chain, UncaughtErrorEndsTheChain) {
  reg.Add("A", [](Machine&) { rt::Raise(rt::kErrBadRecordNumber, "SAMPLE.P02 record 0"); });
  EXPECT_EQ(Run("A"), kExitRuntimeError);
  EXPECT_EQ(err.str(), "Run-time error 63: Bad Record Number (SAMPLE.P02 record 0) in A\n");
}

// A fault that is no run-time error still ends the chain the run-time's way, never in an abort.
TEST_F(Chain, AnyOtherExceptionIsErrorFiftyOne) {
  reg.Add("A", [](Machine&) { throw std::out_of_range("vector index"); });
  EXPECT_EQ(Run("A"), kExitRuntimeError);
  EXPECT_EQ(err.str(), "Run-time error 51: Internal error (vector index) in A\n");
}

TEST_F(Chain, HopBoundStopsAnEndlessChain) {
  reg.Add("A", [](Machine& mm) { mm.rt.Chain("A"); });
  EXPECT_EQ(Run("A"), kExitRuntimeError);
  // Only one word of the message is looked for, so the test does not depend on how many hand-overs
  // are allowed.
  EXPECT_NE(err.str().find("hand-overs"), std::string::npos);
}

TEST_F(Chain, AbsentProgramIsMissing) {
  reg.Add("A", [](Machine& mm) {
    EXPECT_TRUE(mm.rt.ProgramExists("b.EXE"));
    // Marking a registered program absent makes it look like one that was never registered. B is
    // registered below, but before Run starts A, so the check above finds it.
    mm.rt.SetProgramAbsent("B");
    EXPECT_FALSE(mm.rt.ProgramExists("B"));
    EXPECT_FALSE(mm.rt.ProgramExists("NOSUCH"));
    mm.rt.Chain("B");
  });
  reg.Add("B", [](Machine&) {});
  EXPECT_EQ(Run("A"), kExitRuntimeError);
}

TEST_F(Chain, GuardedRetriesAndExits) {
  int attempts = 0;
  std::string path;
  reg.Add("P", [&](Machine& mm) {
    mm.rt.SetTrap([&](const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), rt::kErrDeviceFault);
      // Attempts 1 and 2 are answered with a retry, which runs the guarded body again from its
      // start. On attempt 3 the trap hands over instead; Chain does not come back, so no answer
      // follows it.
      if (attempts < 3) return rt::TrapAnswer::kRetry;
      mm.rt.Chain("BATCH");  // the program's exit
    });
    rt::Guarded(mm, [&] {
      ++attempts;
      rt::Raise(rt::kErrDeviceFault);
    });
    path += "not reached";
  });
  reg.Add("BATCH", [&](Machine& mm) {
    EXPECT_FALSE(mm.rt.HasTrap()) << "the trap is cleared at the hand-over";
    path += "BATCH";
  });
  EXPECT_EQ(Run("P"), kExitNormal);
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(path, "BATCH");
}

TEST_F(Chain, TrapNeverCatchesAHandOver) {
  bool trapped = false;
  reg.Add("P", [&](Machine& mm) {
    mm.rt.SetTrap([&](const rt::RuntimeError&) {
      trapped = true;
      return rt::TrapAnswer::kResumeNext;
    });
    // The hand-over must pass through Guarded without asking the trap; otherwise kResumeNext would
    // swallow it and Q would not run.
    rt::Guarded(mm, [&] { mm.rt.Chain("Q"); });
  });
  reg.Add("Q", [](Machine&) {});
  EXPECT_EQ(Run("P"), kExitNormal);
  EXPECT_FALSE(trapped);
}

}  // namespace
}  // namespace taxsuite
