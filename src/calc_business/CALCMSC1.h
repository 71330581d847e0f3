// Amount and date helpers of the business and individual stages: field texts read as whole numbers,
// amounts split between taxpayer and spouse, and the parts of an MMDDYY date.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::CALCMSC1 {

// The whole-number reading: leading blanks skipped, an optional "-" or "+", then digits with blanks between
// them skipped; the first other character ends the number ("  1 234" is 1234, "12.75" 12, "1,500" 1,
// letters 0). Accumulated in 64 bits; more digits than that holds is error 6.
int64_t WholeNumberOf(std::string_view text);

// Sum of the whole-number readings of the fields of a class from first to last by step (down when the step
// is negative; a step of 0 is taken as 1). A class letter outside A to H reads its fields as "ERROR", so 0.
rt::Currency SumFieldRange(const Machine& m, std::string_view classLetter, int16_t first, int16_t last,
                           int16_t step);

// Taxpayer and spouse shares of an amount by owner code (a character code): on a joint return a blank or
// "T" is the taxpayer's, "S" the spouse's and any other code is halved, the taxpayer's half in whole dollars
// rounded half up; on any other return the whole amount is the taxpayer's.
void SplitTaxpayerSpouse(const Machine& m, int16_t code, rt::Currency amount, rt::Currency& taxpayer,
                         rt::Currency& spouse);

// a - b, or 0 when that is negative.
rt::Currency ExcessOverZero(rt::Currency a, rt::Currency b);
// The whole-number reading of the text, or the default when it is empty or starts with a blank or a NUL
// (so a number stored right-aligned gives the default).
rt::Currency ValueOrDefault(std::string_view text, rt::Currency defaultValue);
// The smaller of a and b, or 0 when that is negative.
rt::Currency LesserNotBelowZero(rt::Currency a, rt::Currency b);
// a when a > b, else b.
rt::Currency GreaterOf(rt::Currency a, rt::Currency b);

// Whole-number readings of characters 1-2, 3-4 and 5-6 of an MMDDYY text.
int16_t MonthOfDate(std::string_view date);
int16_t DayOfDate(std::string_view date);
int16_t YearOfDate(std::string_view date);

// A joint amount divided in proportion to the two bases, each part rounded half up on its own (so the parts
// can add to one more or less than the amount); on a return that is not joint the taxpayer takes the amount.
void AllocateTaxpayerSpouse(const Machine& m, rt::Currency amount, rt::Currency taxpayerBase,
                            rt::Currency spouseBase, rt::Currency& taxpayer, rt::Currency& spouse);

}  // namespace taxsuite::CALCMSC1
