// The frame of every business preparation-stage program: the channel, the body that dispatches on the form
// code and page, and the hand-back to the state forms program or the federal dispatcher.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite {

using PageBody = void (*)(Machine& m);

// The page of a block that runs whatever FormPage is.
constexpr int16_t kEveryPage = -32768;

// The block of one page of a form.
struct PageBlock {
  int16_t page;
  PageBody run;
};

// A form code of the stage with its page blocks; a recognised code without blocks does nothing.
struct FormBranch {
  std::string_view code;
  std::span<const PageBlock> pages;
};

struct PrepStage {
  std::string_view program;           // for the transcript
  std::string_view federal;           // the federal dispatcher as this program spells it
  std::span<const FormBranch> forms;  // in the order the program tests them
};

// The body: the copy of FormCode is compared whole (case counts, no trimming) with the codes in order; the
// first equal one runs the block of FormPage (or a block of kEveryPage), when it has one. Nothing else is
// tested.
void PreparePage(Machine& m, std::span<const FormBranch> forms);

// The hand-back: "REGFORMS.Exe" when NextStage of PrintQueue(FormIndex) is below 0, else `federal`.
[[noreturn]] void HandBackFromStage(Machine& m, std::string_view program, std::string_view federal);

// One run of a stage: CurrentChannel = 1, the body, the transcript line, the hand-back.
[[noreturn]] void RunPrepStage(Machine& m, const PrepStage& stage);

}  // namespace taxsuite
