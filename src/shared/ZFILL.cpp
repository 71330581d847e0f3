/*
 * Turns a number into text of exactly the asked width, so 7 at width 3 gives "007"; width 0 gives
 * "".
 */
#include "shared/ZFILL.h"

#include "runtime/NumberText.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ZFILL {

std::string ZFILL(rt::Currency number, int16_t width) {
  std::string s = Text::LTrim(rt::Str(number));
  if (width <= 0) return "";
  auto w = static_cast<std::size_t>(width);
  if (s.size() > w) return s.substr(s.size() - w);
  return std::string(w - s.size(), '0') + s;
}

}  // namespace taxsuite::ZFILL
