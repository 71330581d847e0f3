// Formatted numbers and texts by a mask, as the run-time's formatted print writes them.
#pragma once

#include <string>
#include <string_view>

#include "runtime/Currency.h"

namespace taxsuite::rt {

// The mask holds one number field; everything around it prints as it stands ("###%", "### ").
// In the field "#" is a digit position ("z" too), a "," before the point is a digit position that asks for
// thousands separators, "." is the point and the "#" after it the decimals. The value is rounded to the
// decimals, halves away from zero, and right-aligned with blanks; a minus sign takes the position before the
// first digit. The result is exactly as wide as the mask, except that a value too wide for its field prints
// "%" and the whole number. A mask without a number field is error 5.
std::string FormatUsing(std::string_view mask, double value);
// Currency is formatted from its exact decimal value.
std::string FormatUsing(std::string_view mask, Currency value);

// The text field "\  \" is as wide as the two backslashes and what stands between them: the text is padded
// with blanks or cut. A mask without a text field is error 5.
std::string FormatUsing(std::string_view mask, std::string_view text);

}  // namespace taxsuite::rt
