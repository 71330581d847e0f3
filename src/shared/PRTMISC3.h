// Tests on the first character of an answer field.
#pragma once

#include <cstdint>
#include <string>

namespace taxsuite::PRTMISC3 {

// -1 when the text begins with "Y" or "1", else 0.
int16_t IsYes(const std::string& text);
// 0 when the text begins with a blank or "0" (an empty text counts as a blank), else -1.
int16_t IsSet(const std::string& text);

}  // namespace taxsuite::PRTMISC3
