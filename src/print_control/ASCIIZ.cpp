/*
 * Appends the closing NUL, refusing text that already contains one.
 */
#include "print_control/ASCIIZ.h"

namespace taxsuite::ASCIIZ {

std::string ASCIIZ(const std::string& text) {
  if (text.find('\0') != std::string::npos) return {};
  return text + '\0';
}

}  // namespace taxsuite::ASCIIZ
