/*
 * Reduces an answer to -1 or 0; testing for empty text first settles that case without reading a
 * character.
 */
#include "shared/PRTMISC3.h"

namespace taxsuite::PRTMISC3 {

int16_t IsYes(const std::string& text) {
  return !text.empty() && (text[0] == 'Y' || text[0] == '1') ? -1 : 0;
}

int16_t IsSet(const std::string& text) {
  return text.empty() || text[0] == ' ' || text[0] == '0' ? 0 : -1;
}

}  // namespace taxsuite::PRTMISC3
