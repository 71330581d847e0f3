// Supporting-schedule lines: the page heading, amount lines, text blocks, totals, and the identifying-number,
// check-mark and count routines of the preparation stages.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/Currency.h"
#include "runtime/DynArray.h"
#include "runtime/FixedText.h"
#include "shared/Machine.h"

namespace taxsuite::PRTMISC0 {

using BlockLine = rt::FixedText<74>;

// Six lines through PrintLine: two empty lines, the title with the page number, the name line with the SSN
// or EIN (HeadingVars 1 and 6), a row of asterisks across the channel and an empty line.
void ScheduleHeader(Machine& m);

// The label on the left and the value's amount, comma-grouped without decimals, ending at column width. The
// amount is never cut: when the two do not fit the label gives way, and an amount as wide as the line or
// wider stands alone. A blank value is the amount 0.
std::string AmountLine(const std::string& label, const std::string& value, int16_t width);

// Lines 1 up to the last one that is not blank ("." prints empty), after an empty line when more than 6
// lines stand on the page, then a rule of "-" across the channel; a block all blank prints the rule alone.
void PrintBlock(Machine& m, const rt::DynArray<BlockLine>& block);

// A rule, the amount and a double rule at the right edge. With fewer than three lines left on the page it
// starts the next page under its heading first (no footer) and numbers it as the next page.
void PrintTotal(Machine& m, rt::Currency amount);

// The slot's FormLines text as 123-45-6789 (SsnSlot) or 12-3456789 (EinSlot), when it is not blank, begins
// with a digit and holds no "-" yet.
void SsnSlot(Machine& m, int16_t slot);
void EinSlot(Machine& m, int16_t slot);

// "X" into the yes slot when the answer begins with "Y", else into the no slot (CheckNoSlot: into the no slot
// when it begins with "N", else the yes slot). A slot of 0 or less is left alone.
void CheckYesSlot(Machine& m, const std::string& answer, int16_t yesSlot, int16_t noSlot);
void CheckNoSlot(Machine& m, const std::string& answer, int16_t yesSlot, int16_t noSlot);

// The fields first to last by step of the class ("A".."H", "SA".."SH") whose first character is not a blank;
// 0 when flag is not 0 and the answer does not begin with "Y", or for a class that is none of these. A step
// of 0 is taken as 1 and written back.
int16_t CountFilled(Machine& m, int16_t flag, const std::string& answer, const std::string& classCode,
                    int16_t first, int16_t last, int16_t& step);

}  // namespace taxsuite::PRTMISC0
