// Number texts of the run-time: Str (number to text) and Val (text to number).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Currency.h"

namespace taxsuite::rt {

// A leading blank when not negative, no trailing zeros of a fraction, no point for a whole value and no
// zero before the point: " 150", "-42.5", " .5". Doubles show at most 15 significant digits.
std::string Str(double x);
std::string Str(Currency c);
std::string Str(int64_t n);
inline std::string Str(int32_t n) {
  return Str(static_cast<int64_t>(n));
}
inline std::string Str(int16_t n) {
  return Str(static_cast<int64_t>(n));
}

// The run-time's reading of a text: blanks and tabs anywhere are skipped, then an optional sign, digits with
// at most one point and an optional exponent (E or D); reading stops at the first other character. Blank or
// no digits give 0.
double Val(std::string_view s);

}  // namespace taxsuite::rt
