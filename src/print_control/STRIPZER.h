// Leading zeros off a text.
#pragma once

#include <string>

namespace taxsuite::STRIPZER {

// The text without its leading "0" characters ("000120" gives "120", "0" and "" give "").
std::string StripLeadingZeros(const std::string& text);

}  // namespace taxsuite::STRIPZER
