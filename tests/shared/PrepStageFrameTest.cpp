#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shared/CommonImage.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite {
namespace {

void MarkA(Machine& m) {
  m.cb.FormLines(1) = "4562A page 1";
}
void MarkPlain(Machine& m) {
  m.cb.FormLines(1) = "4562 page 1";
}
void MarkPlainPage2(Machine& m) {
  m.cb.FormLines(1) = "4562 page 2";
}
void Skip(Machine& m) {
  m.cb.SkipPageFlag = -1;
}

constexpr PageBlock kFormA[] = {{1, MarkA}};
constexpr PageBlock kForm[] = {{1, MarkPlain}, {2, MarkPlainPage2}, {3, Skip}};

// The two codes in both orders: the whole code decides, never a prefix.
constexpr FormBranch kPlainFirst[] = {{"4562", kForm}, {"4562A", kFormA}, {"DEPRE", {}}};
constexpr FormBranch kSuffixFirst[] = {{"4562A", kFormA}, {"4562", kForm}, {"DEPRE", {}}};

std::unique_ptr<Machine> PageMachine(const std::string& code, int16_t page, int16_t nextStage) {
  auto m = std::make_unique<Machine>();
  m->cb.PrintQueue.Dim(0, 3);
  m->cb.FormIndex = 2;
  m->cb.PrintQueue(2).SetNextStage(nextStage);
  m->cb.FormCode = code;
  m->cb.FormPage = page;
  m->cb.FormInstance = 1;
  m->cb.CurrentChannel = 5;
  m->cb.SkipPageFlag = 0;
  m->cb.FormLines.Dim(0, 10);
  m->cb.FormLines(1) = "as the dispatcher left it";
  return m;
}

std::string ChainTarget(Machine& m, std::span<const FormBranch> forms, std::string_view federal) {
  try {
    RunPrepStage(m, {"TESTPREP", federal, forms});
  } catch (const rt::ChainTo& c) {
    return c.name;
  }
  return "(no chain)";
}

TEST(PrepStageFrame, CodesAreComparedWholeInEitherOrder) {
  struct Case {
    const char* code;
    int16_t page;
    const char* line1;
  };
  const Case kCases[] = {
      {"4562A", 1, "4562A page 1"},
      {"4562", 1, "4562 page 1"},
      {"4562", 2, "4562 page 2"},
      {"4562a", 1, "as the dispatcher left it"},   // case counts
      {"4562 ", 1, "as the dispatcher left it"},   // no trimming
      {"4562AB", 1, "as the dispatcher left it"},  // no prefix match either way
      {"456", 1, "as the dispatcher left it"},
  };
  for (std::span<const FormBranch> forms :
       {std::span<const FormBranch>(kPlainFirst), std::span<const FormBranch>(kSuffixFirst)}) {
    for (const Case& c : kCases) {
      auto m = PageMachine(c.code, c.page, 1);
      PreparePage(*m, forms);
      EXPECT_EQ(m->cb.FormLines(1), c.line1)
          << "code \"" << c.code << "\" page " << c.page
          << (forms.data() == kPlainFirst ? " (4562 first)" : " (4562A first)");
    }
  }
}

// An unknown code, a page without a block and a recognised code without blocks leave the whole block as it
// was but for the channel, and still hand back.
TEST(PrepStageFrame, NothingToPrepareChangesOnlyTheChannel) {
  struct Case {
    const char* code;
    int16_t page;
  };
  const Case kCases[] = {{"9999", 1}, {"4562", 4}, {"4562A", 2}, {"DEPRE", 1}, {"", 1}};
  for (const Case& c : kCases) {
    auto m = PageMachine(c.code, c.page, 1);
    m->cb.CurrentChannel = 1;
    const std::string before = SaveCommonImage(m->cb);
    m->cb.CurrentChannel = 7;
    EXPECT_EQ(ChainTarget(*m, kPlainFirst, "NATFORMS.exe"), "NATFORMS.exe") << c.code << " page " << c.page;
    EXPECT_EQ(m->cb.CurrentChannel, 1) << c.code;
    EXPECT_EQ(SaveCommonImage(m->cb), before) << "code \"" << c.code << "\" page " << c.page;
  }
}

TEST(PrepStageFrame, HandBackFollowsTheSignOfNextStage) {
  struct Case {
    int16_t nextStage;
    const char* federal;
    const char* expected;
  };
  const Case kCases[] = {
      {1, "NATFORMS.exe", "NATFORMS.exe"},      {0, "NATFORMS.exe", "NATFORMS.exe"},
      {0, "NATFORMS.Exe", "NATFORMS.Exe"},      {-1, "NATFORMS.exe", "REGFORMS.Exe"},
      {-32768, "NATFORMS.Exe", "REGFORMS.Exe"},
  };
  for (const Case& c : kCases) {
    auto m = PageMachine("4562", 3, c.nextStage);
    EXPECT_EQ(ChainTarget(*m, kPlainFirst, c.federal), c.expected) << "NextStage " << c.nextStage;
    EXPECT_EQ(m->cb.SkipPageFlag, -1) << "the page block ran before the hand-back";
    ASSERT_EQ(m->rt.TranscriptLines().size(), 1u);
    EXPECT_EQ(m->rt.TranscriptLines()[0],
              std::string("TESTPREP FormCode=\"4562\" FormPage=3 FormInstance=1 -> ") + c.expected);
  }
}

// The frame reads only NextStage of the current record: a FormIndex outside PrintQueue is a subscript error.
TEST(PrepStageFrame, CurrentRecordOutsideTheQueueIsAnError) {
  auto m = PageMachine("4562", 1, 1);
  m->cb.FormIndex = 9;
  try {
    RunPrepStage(*m, {"TESTPREP", "NATFORMS.exe", kPlainFirst});
    FAIL() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), rt::kErrSubscriptOutOfRange);
  } catch (const rt::ChainTo& c) {
    FAIL() << "chained to " << c.name;
  }
}

}  // namespace
}  // namespace taxsuite
