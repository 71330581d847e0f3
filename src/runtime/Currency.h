// Exact money: a signed 64-bit count of ten-thousandths, and the run-time's numeric conversions.
#pragma once

#include <compare>
#include <cstdint>

namespace taxsuite::rt {

class Currency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;
  static constexpr Currency FromRaw(int64_t raw) { return Currency(raw); }
  // A whole number of dollars; error 6 when it does not fit.
  static Currency FromInt(int64_t whole);

  constexpr int64_t Raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / kScale; }
  constexpr bool IsZero() const { return raw_ == 0; }

  Currency operator-() const;
  Currency& operator+=(Currency o);
  Currency& operator-=(Currency o);
  friend Currency operator+(Currency a, Currency b) { return a += b; }
  friend Currency operator-(Currency a, Currency b) { return a -= b; }
  // Product of two amounts to the nearest ten-thousandth (halves to even), through 128 bits.
  friend Currency operator*(Currency a, Currency b);
  friend Currency operator*(Currency a, int64_t n);
  friend Currency operator*(int64_t n, Currency a) { return a * n; }

  friend constexpr auto operator<=>(Currency a, Currency b) = default;
  friend constexpr bool operator==(Currency a, Currency b) = default;

 private:
  constexpr explicit Currency(int64_t raw) : raw_(raw) {}
  int64_t raw_ = 0;
};

Currency Abs(Currency c);

// double to currency: nearest ten-thousandth, halves to even; out of range is error 6.
Currency ToCurrency(double x);
// Whole dollars are Currency::FromInt, the one whole-dollar constructor; a whole number here is a mistake.
Currency ToCurrency(int64_t) = delete;
Currency ToCurrency(int) = delete;

// Assignment of a non-integer to a 16- or 32-bit integer: nearest, halves to even; out of range is error 6.
int16_t ToInt16(double x);
int32_t ToInt32(double x);
int16_t ToInt16(Currency c);
int32_t ToInt32(Currency c);
int64_t ToInt64(Currency c);  // nearest, halves to even

// The whole-number part: floor, toward minus infinity.
double Int(double x);
Currency Int(Currency c);

// "Rounded" in the system's sense: floor(x + 0.5).
double RoundHalfUp(double x);
Currency RoundHalfUp(Currency c);

// A product or ratio formed in double precision, stored as an amount (to the ten-thousandth, halves to
// even), then rounded to the dollar, halves up: the system's share of an amount (1,001 at 70 % is 701).
inline Currency RoundedProduct(double product) {
  return RoundHalfUp(ToCurrency(product));
}
inline Currency RoundedProduct(Currency amount, double rate) {
  return RoundedProduct(amount.ToDouble() * rate);
}

// Division of amounts as the run-time does it: in double precision; a zero divisor is error 11.
double Divide(Currency a, Currency b);
double Divide(double a, double b);

}  // namespace taxsuite::rt
