// Trimming and the blank test of the shared routines: the run-time's trims strip blanks only; a field is
// blank when it is empty or holds only blanks and NUL bytes.
#pragma once

#include <string>
#include <string_view>

namespace taxsuite::Text {

inline constexpr std::string_view kBlankOrNul{" \0", 2};

inline bool IsBlank(std::string_view s) {
  return s.find_first_not_of(kBlankOrNul) == std::string_view::npos;
}

// A blank first character (or none, or the NUL of a field never filled): the field counts as not entered.
inline bool StartsBlank(std::string_view s) {
  return s.empty() || s.front() == ' ' || s.front() == '\0';
}

inline std::string RTrim(std::string_view s, std::string_view set = " ") {
  std::size_t end = s.find_last_not_of(set);
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

inline std::string LTrim(std::string_view s) {
  std::size_t start = s.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string() : std::string(s.substr(start));
}

inline std::string Trim(std::string_view s) {
  return LTrim(RTrim(s));
}

// ASCII letters upper-cased, as the run-time's UCASE$ does; other bytes unchanged.
inline std::string UpperCase(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

// n copies of the first character of fill (a blank for an empty fill); none for n below 1.
inline std::string Repeat(std::string_view fill, int n) {
  return n < 1 ? std::string() : std::string(static_cast<std::size_t>(n), fill.empty() ? ' ' : fill[0]);
}

}  // namespace taxsuite::Text
