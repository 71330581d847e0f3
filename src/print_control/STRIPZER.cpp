/*
 * Drops leading zeros; all-zero or empty text is handled apart, because substr(npos) would throw.
 */
#include "print_control/STRIPZER.h"

namespace taxsuite::STRIPZER {

std::string StripLeadingZeros(const std::string& text) {
  const std::size_t first = text.find_first_not_of('0');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace taxsuite::STRIPZER
