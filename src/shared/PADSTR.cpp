/*
 * Both functions trim the text, then cut it or fill it up to the width; RightJustify keeps the end
 * of a long text, LeftJustify its beginning.
 */
#include "shared/PADSTR.h"

#include "shared/TextHelpers.h"

namespace taxsuite::PADSTR {

std::string RightJustify(const std::string& text, const std::string& fill, int16_t width) {
  if (Text::IsBlank(text)) return Text::Repeat(fill, width);
  std::string s = Text::Trim(text);
  auto len = static_cast<int>(s.size());
  if (width <= 0) return "";
  if (width <= len) return s.substr(s.size() - static_cast<std::size_t>(width));
  return Text::Repeat(fill, width - len) + s;
}

std::string LeftJustify(const std::string& text, const std::string& fill, int16_t width) {
  if (Text::IsBlank(text)) return Text::Repeat(fill, width);
  // Such a width returns the text uncut, so a caller that wants nothing printed must test the
  // width first.
  if (width <= 0) return text;
  std::string s = Text::RTrim(text, Text::kBlankOrNul);
  auto len = static_cast<int>(s.size());
  if (width <= len) return s.substr(0, static_cast<std::size_t>(width));
  return s + Text::Repeat(fill, width - len);
}

}  // namespace taxsuite::PADSTR
