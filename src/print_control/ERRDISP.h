// The error window of the print programs' traps: what went wrong, and retry or give up.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/DynArray.h"
#include "runtime/Errors.h"
#include "shared/Machine.h"

namespace taxsuite::ERRDISP {

// Choices.
constexpr int16_t kRetry = 0;    // Enter
constexpr int16_t kGiveUp = 1;   // Esc
constexpr int16_t kLetterR = 2;  // "R" or "r"
constexpr int16_t kLetterC = 3;  // "c"

// The window attribute taken for 0.
constexpr int16_t kDefaultAttr = 112;  // black on white

// The trapped error as the handler sees it: its number and the line it happened on (0 = none).
struct TrappedError {
  int number = 0;
  int line = 0;
};

// Shows the framed 12-by-50 window for the error and waits for Enter, Esc, "R", "r" or "c"; other keys are
// ignored. Elements 1 to 4 of `lines` that are not empty replace the window's four text rows (elements the
// array does not reach count as empty). An attribute of 0 is changed to 112 in the caller's variable. The
// screen and the cursor's visibility are put back before it returns the choice.
void ShowError(Machine& m, const TrappedError& error, const rt::DynArray<std::string>& lines,
               const std::string& programId, int16_t& choice, int16_t& attribute);

// The table text of an error number 1..77 ("****" outside it).
std::string ErrorTableText(int number);

}  // namespace taxsuite::ERRDISP
