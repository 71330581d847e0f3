/*
 * Converts numbers to the run-time's text form and reads them back. The double and Currency
 * versions of Str build plain digits with any minus sign and leave the dropped zero and the
 * leading blank to Finish, while the int64_t version adds the blank itself. Val copies the part of
 * the text it accepts into a new string and lets strtod convert that.
 */
#include "runtime/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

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
  // Negative zero also compares equal here, so it gets no minus sign.
  if (x == 0.0) return " 0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", x);
  std::string s = buf;
  std::size_t e = s.find('E');
  std::string mant = e == std::string::npos ? s : s.substr(0, e);
  std::string expo = e == std::string::npos ? "" : s.substr(e);
  // Only a text with a point may lose zeros: 150 has none and must keep its last 0.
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
  // Negating the lowest int64_t would overflow, so one is added before the negation and one after
  // it, unsigned: raw -5 gives 4 + 1 = 5.
  uint64_t mag = neg ? static_cast<uint64_t>(-(raw + 1)) + 1 : static_cast<uint64_t>(raw);
  uint64_t whole = mag / Currency::kScale;
  uint64_t frac = mag % Currency::kScale;
  std::string s = std::to_string(whole);
  if (frac != 0) {
    char buf[8];
    // The padding holds the decimal places: a frac of 500 becomes "0500" and then "05".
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
  std::string t;
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  };
  skipBlanks();
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) t += s[i++];
  bool digits = false, point = false;
  // Blanks between digits are dropped and a second point ends the number: "1 2.5.3" gives 12.5.
  for (;; ++i) {
    skipBlanks();
    if (i >= s.size()) break;
    char c = s[i];
    if (c >= '0' && c <= '9') {
      t += c;
      digits = true;
    } else if (c == '.' && !point) {
      t += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  skipBlanks();
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::string ex = "e";
    std::size_t j = i + 1;
    while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
    bool exDigits = false;
    for (; j < s.size(); ++j) {
      if (s[j] == ' ' || s[j] == '\t') continue;
      if (s[j] < '0' || s[j] > '9') break;
      ex += s[j];
      exDigits = true;
      if (ex.size() > 8) break;  // far past any double's range already
    }
    // An exponent letter without digits is ignored, so "5E" gives 5. D has become e, the letter
    // strtod knows.
    if (exDigits) t += ex;
  }
  double v = std::strtod(t.c_str(), nullptr);
  if (!std::isfinite(v)) Raise(kErrOverflow, "value of text");
  return v;
}

}  // namespace taxsuite::rt
