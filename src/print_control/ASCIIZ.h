// A NUL-ended name for the screen kit.
#pragma once

#include <string>

namespace taxsuite::ASCIIZ {

// The text and one NUL when it holds no NUL; an empty text when it does already.
std::string ASCIIZ(const std::string& text);

}  // namespace taxsuite::ASCIIZ
