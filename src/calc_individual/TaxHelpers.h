// What the tax modules of stages 7 and 8 share: reading entered fields, the rounding they use and the status
// of the alternative-status computation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/Currency.h"
#include "runtime/FixedText.h"
#include "runtime/NumberText.h"

namespace taxsuite::TaxHelpers {

// A flag field holds its answer in the first character.
template <std::size_t N>
bool Is(const rt::FixedText<N>& field, char answer) {
  return field.View()[0] == answer;
}

// An entered amount counts as entered when its first character is neither a blank nor a NUL, so an amount
// typed right-aligned behind blanks reads as not entered.
template <std::size_t N>
bool IsEntered(const rt::FixedText<N>& field) {
  char c = field.View()[0];
  return c != ' ' && c != '\0';
}

// The numeric value of an entered text as an amount.
template <std::size_t N>
rt::Currency Value(const rt::FixedText<N>& field) {
  return rt::ToCurrency(rt::Val(field.View()));
}

// A product or ratio worked in double precision, stored as an amount, then rounded to the dollar.
inline rt::Currency Rounded(double x) {
  return rt::RoundHalfUp(rt::ToCurrency(x));
}

// An amount times a rate, formed in double precision and stored as an amount (to the ten-thousandth).
inline rt::Currency Times(rt::Currency amount, double rate) {
  return rt::ToCurrency(amount.ToDouble() * rate);
}

inline rt::Currency Dollars(int64_t whole) {
  return rt::Currency::FromInt(whole);
}

// The filing status that the alternative-status computation (its code 1 to 6) is taxed under; any other code
// gives 0, which the tax routine takes to schedule Z.
inline int16_t AlternativeStatus(rt::Currency code) {
  switch (rt::ToInt64(code)) {
    case 1:
    case 2:
      return 1;
    case 3:
    case 4:
    case 5:
      return 3;
    case 6:
      return 2;
    default:
      return 0;
  }
}

}  // namespace taxsuite::TaxHelpers
