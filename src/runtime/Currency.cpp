/*
 * Does checked arithmetic on amounts held as whole ten-thousandths, and converts between them,
 * doubles and integers. Results that do not fit raise error 6 instead of wrapping. Products are
 * formed in 128 bits, then divided back to scale and narrowed through one range check. Two
 * roundings coexist and must not be mixed: conversions and products take halves to even, while
 * RoundHalfUp takes halves upward.
 */
#include "runtime/Currency.h"

#include <cmath>
#include <limits>
#include <string>

#include "runtime/Errors.h"

namespace taxsuite::rt {

namespace {
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

[[noreturn]] void Overflow(const char* what) {
  Raise(kErrOverflow, what);
}

int64_t Checked128(__int128 v, const char* what) {
  if (v > kMax || v < kMin) Overflow(what);
  return static_cast<int64_t>(v);
}

// Nearest integer with halves to even, as the run-time's assignments round.
double RoundEven(double x) {
  // nearbyint follows the current floating-point rounding mode; the default gives halves to even,
  // so 2.5 becomes 2 and 3.5 becomes 4.
  return std::nearbyint(x);
}

// n / d to the nearest integer, halves to even (d > 0).
__int128 DivRoundEven(__int128 n, __int128 d) {
  __int128 q = n / d;
  __int128 r = n % d;
  // C++ division truncates toward zero, so a negative remainder is shifted to make q the floor.
  // For -25000 / 10000, q = -2 and r = -5000 become -3 and 5000; the tie with odd q then gives -2.
  if (r < 0) {
    r += d;
    q -= 1;
  }
  __int128 twice = 2 * r;
  if (twice > d || (twice == d && (q % 2 != 0))) q += 1;
  return q;
}
}  // namespace

Currency Currency::FromInt(int64_t whole) {
  return Currency(Checked128(static_cast<__int128>(whole) * kScale, "currency from integer"));
}

Currency Currency::operator-() const {
  // The lowest 64-bit value has no positive counterpart, so negating it would overflow.
  if (raw_ == kMin) Overflow("currency negation");
  return Currency(-raw_);
}

Currency& Currency::operator+=(Currency o) {
  int64_t r;
  if (__builtin_add_overflow(raw_, o.raw_, &r)) Overflow("currency addition");
  raw_ = r;
  return *this;
}

Currency& Currency::operator-=(Currency o) {
  int64_t r;
  if (__builtin_sub_overflow(raw_, o.raw_, &r)) Overflow("currency subtraction");
  raw_ = r;
  return *this;
}

Currency operator*(Currency a, Currency b) {
  __int128 p = static_cast<__int128>(a.raw_) * b.raw_;
  return Currency(Checked128(DivRoundEven(p, Currency::kScale), "currency multiplication"));
}

Currency operator*(Currency a, int64_t n) {
  // The integer carries no scale, so the product is already in ten-thousandths and needs no
  // division or rounding.
  return Currency(Checked128(static_cast<__int128>(a.raw_) * n, "currency multiplication"));
}

Currency Abs(Currency c) {
  return c < Currency() ? -c : c;
}

Currency ToCurrency(double x) {
  if (std::isnan(x)) Overflow("currency from double");
  double scaled = RoundEven(x * Currency::kScale);
  // 2^63 is exactly representable; anything at or past it does not fit.
  if (!(scaled < 9223372036854775808.0) || !(scaled >= -9223372036854775808.0))
    Overflow("currency from double");
  return Currency::FromRaw(static_cast<int64_t>(scaled));
}

int16_t ToInt16(double x) {
  double r = RoundEven(x);
  // The range is tested after rounding: 32767.4 fits, 32767.5 becomes 32768 and overflows. The
  // negated form also catches NaN, which fails both comparisons.
  if (!(r >= -32768.0 && r <= 32767.0)) Overflow("integer");
  return static_cast<int16_t>(r);
}

int32_t ToInt32(double x) {
  double r = RoundEven(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) Overflow("long integer");
  return static_cast<int32_t>(r);
}

int64_t ToInt64(Currency c) {
  return static_cast<int64_t>(DivRoundEven(c.Raw(), Currency::kScale));
}

int16_t ToInt16(Currency c) {
  int64_t v = ToInt64(c);
  if (v < -32768 || v > 32767) Overflow("integer");
  return static_cast<int16_t>(v);
}

int32_t ToInt32(Currency c) {
  int64_t v = ToInt64(c);
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    Overflow("long integer");
  return static_cast<int32_t>(v);
}

double Int(double x) {
  return std::floor(x);
}

Currency Int(Currency c) {
  int64_t raw = c.Raw();
  int64_t q = raw / Currency::kScale;
  // Division truncates toward zero, so a negative amount with a fraction goes one lower: -1.5
  // gives -2.
  if (raw % Currency::kScale != 0 && raw < 0) q -= 1;
  return Currency::FromRaw(q * Currency::kScale);
}

double RoundHalfUp(double x) {
  return std::floor(x + 0.5);
}

Currency RoundHalfUp(Currency c) {
  // Half a unit is 5000 raw, so 2.5 gives 3 and -2.5 gives -2. The addition is checked, so an
  // amount near the upper limit raises overflow.
  return Int(c + Currency::FromRaw(Currency::kScale / 2));
}

double Divide(Currency a, Currency b) {
  return Divide(a.ToDouble(), b.ToDouble());
}

double Divide(double a, double b) {
  if (b == 0.0) Raise(kErrDivisionByZero);
  return a / b;
}

}  // namespace taxsuite::rt
