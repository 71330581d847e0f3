#include "runtime/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "runtime/Errors.h"

namespace taxsuite::rt {

namespace {
// "0.5" -> ".5", "-0.5" -> "-.5"; then the leading blank of a value that is not negative.
std::string Finish(std::string s) {
  bool neg = !s.empty() && s[0] == '-';
  std::string body = neg ? s.substr(1) : s;
  if (body.size() > 1 && body[0] == '0' && body[1] == '.') body.erase(0, 1);
  return (neg ? "-" : " ") + body;
}
}  // namespace

std::string Str(double x) {
  if (x == 0.0) return " 0";
  if (!std::isfinite(x)) Raise(kErrOverflow, "text of a number");
  // to_chars writes the same in every locale, where printf would take the locale's decimal point.
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
  (void)ec;  // 64 bytes hold any double at 15 digits
  std::string s(buf, end);
  for (char& c : s) {
    if (c == 'e') c = 'E';
  }
  std::size_t e = s.find('E');
  std::string mant = e == std::string::npos ? s : s.substr(0, e);
  std::string expo = e == std::string::npos ? "" : s.substr(e);
  if (mant.find('.') != std::string::npos) {
    while (!mant.empty() && mant.back() == '0') mant.pop_back();
    if (!mant.empty() && mant.back() == '.') mant.pop_back();
  }
  if (!expo.empty()) {
    // E+020 style exponents lose their leading zeros: E+20.
    char sign = expo.size() > 1 ? expo[1] : '+';
    std::string digits = expo.substr(2);
    while (digits.size() > 2 && digits[0] == '0') digits.erase(0, 1);
    expo = std::string("E") + sign + digits;
  }
  return Finish(mant + expo);
}

std::string Str(Currency c) {
  int64_t raw = c.Raw();
  bool neg = raw < 0;
  uint64_t mag = neg ? static_cast<uint64_t>(-(raw + 1)) + 1 : static_cast<uint64_t>(raw);
  uint64_t whole = mag / Currency::kScale;
  uint64_t frac = mag % Currency::kScale;
  std::string s = std::to_string(whole);
  if (frac != 0) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04llu", static_cast<unsigned long long>(frac));
    std::string f = buf;
    while (f.back() == '0') f.pop_back();
    s += "." + f;
  }
  return Finish((neg ? "-" : "") + s);
}

std::string Str(int64_t n) {
  return (n < 0 ? "" : " ") + std::to_string(n);
}

double Val(std::string_view s) {
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  };
  skipBlanks();
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string t;  // the mantissa without blanks
  bool digits = false, point = false;
  for (skipBlanks(); i < s.size(); ++i, skipBlanks()) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c != '.' || point) {
      break;
    } else {
      point = true;
    }
    t += c;
  }
  if (!digits) return 0.0;
  int ex = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    skipBlanks();
    bool exNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exNegative = s[i++] == '-';
    for (skipBlanks(); i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, skipBlanks()) {
      ex = std::min(ex * 10 + (s[i] - '0'), 99999);  // far past any double's range already
    }
    if (exNegative) ex = -ex;
  }
  t += "e" + std::to_string(ex);
  // from_chars reads the same in every locale, where strtod would take the locale's decimal point.
  double v = 0.0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small: which one is the place of the first significant digit.
    std::size_t pointAt = std::min(t.find('.'), t.find('e'));
    std::size_t first = t.find_first_of("123456789");
    long place = static_cast<long>(pointAt) - static_cast<long>(first) + (first < pointAt ? 0 : 1) + ex;
    if (place > 0) Raise(kErrOverflow, "value of text");
    return 0.0;
  }
  return negative ? -v : v;
}

}  // namespace taxsuite::rt
