/*
 * Checks which program name follows a given stage. Each case dimensions the stage flags on a new
 * machine, sets some of them and compares the returned name. The search starts after the given
 * stage and ends at the array's upper bound; "ICOMP" is the answer when it finds no stage to run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc_individual/NXTCHAIN.h"

namespace taxsuite {
namespace {

struct SetFlag {
  int32_t stage;
  int16_t value;
};

// The upper bound is part of the case because it limits the search; every stage in flags must lie
// within 0 to upperBound.
struct Case {
  const char* what;
  int16_t stage;
  int32_t upperBound;
  std::vector<SetFlag> flags;
  const char* expected;
};

// Any nonzero flag counts, negative ones included. Stages 10 and 11 are written with a leading
// zero, 13 and 20 without. A set flag 12 ends the search, so 13 is reached only while 12 is clear.
const Case kCases[] = {
    {"no later flag set", 2, 12, {}, "ICOMP"},
    {"only earlier and own flags set", 5, 12, {{2, 1}, {5, 1}}, "ICOMP"},
    {"the next stage", 2, 12, {{3, 1}}, "ICOMP3"},
    {"the first set flag wins", 2, 12, {{3, 1}, {5, 1}}, "ICOMP3"},
    {"a gap is skipped", 5, 12, {{9, 1}}, "ICOMP9"},
    {"stage 10 keeps its zero", 9, 12, {{10, 1}}, "ICOMP010"},
    {"from 10 with 11 set", 10, 13, {{11, 1}, {12, 1}, {13, 1}}, "ICOMP011"},
    {"from 10 with only 12 set", 10, 13, {{12, 1}}, "ICOMP"},
    {"from 10 with 13 set, 11 and 12 clear", 10, 13, {{13, 1}}, "ICOMP13"},
    {"12 is the end of the chain even with 13 set", 10, 13, {{12, 1}, {13, 1}}, "ICOMP"},
    {"a stage at the upper bound", 12, 12, {{12, 1}}, "ICOMP"},
    {"a stage above the upper bound", 13, 12, {}, "ICOMP"},
    {"the last element is searched", 2, 20, {{20, 1}}, "ICOMP20"},
    {"a search from element 0", -1, 12, {{0, 1}, {3, 1}}, "ICOMP0"},
    {"flag -1 counts", 2, 12, {{4, -1}}, "ICOMP4"},
    {"flag 2 counts", 2, 12, {{6, 2}}, "ICOMP6"},
    {"flag 32767 counts", 2, 12, {{7, 32767}}, "ICOMP7"},
    {"flag -32768 counts", 2, 12, {{8, -32768}}, "ICOMP8"},
};

TEST(NextStageProgram, NamesTheFirstLaterStageWhoseFlagIsSet) {
  for (const Case& c : kCases) {
    auto m = std::make_unique<Machine>();
    // Elements not listed in the case are expected to be 0 after this.
    m->cb.StageFlags.Dim(0, c.upperBound);
    for (const SetFlag& f : c.flags) m->cb.StageFlags(f.stage) = f.value;
    const std::string got = NXTCHAIN::NextStageProgram(*m, c.stage);
    EXPECT_EQ(got, c.expected) << c.what << ": stage " << c.stage << ", upper bound " << c.upperBound;
  }
}

TEST(NextStageProgram, StageFlagsNotDimensionedIsSubscriptOutOfRange) {
  auto m = std::make_unique<Machine>();
  try {
    (void)NXTCHAIN::NextStageProgram(*m, 2);
    // Reached only when the call returns a name instead of raising the error.
    FAIL() << "expected a run-time error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), rt::kErrSubscriptOutOfRange);
  }
}

}  // namespace
}  // namespace taxsuite
