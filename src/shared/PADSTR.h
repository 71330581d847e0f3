// Aligning a text in a field of fill characters.
#pragma once

#include <cstdint>
#include <string>

namespace taxsuite::PADSTR {

// The text without leading and trailing blanks, right-aligned in width fill characters; its rightmost width
// characters when it is longer. A blank text gives width fill characters.
std::string RightJustify(const std::string& text, const std::string& fill, int16_t width);

// The text without trailing blanks and NULs, left-aligned in width fill characters; its first width
// characters when it is longer; the text itself for a width of 0 or less. A blank text gives width fill
// characters.
std::string LeftJustify(const std::string& text, const std::string& fill, int16_t width);

}  // namespace taxsuite::PADSTR
