/*
 * Puts a number or a text into the field of a print mask and keeps the rest of the mask as it is.
 * Numbers, double or Currency, first become a Decimal, so rounding works on decimal digits and not
 * on binary fractions; Format then finds the field, rounds to its decimals and right-aligns the
 * result. Text takes a separate path, between two backslashes. A mask without the needed field
 * raises an error.
 */
#include "runtime/FormatUsing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "runtime/Errors.h"

namespace taxsuite::rt {

namespace {

// Where the number field of a mask lies and what it asks for.
struct NumberField {
  // The field is the half-open range from begin to end; its length is the width that Format fills.
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t before = 0;  // positions before the point, the commas among them
  bool thousands = false;
  bool point = false;
  int decimals = 0;
};

// A z counts when # or another z follows, so both characters of "z#" are positions, while the z in
// "size #" is plain text.
bool IsDigitPosition(std::string_view m, std::size_t i) {
  if (m[i] == '#') return true;
  return m[i] == 'z' && i + 1 < m.size() && (m[i + 1] == '#' || m[i + 1] == 'z');
}

NumberField FindNumberField(std::string_view m) {
  // A point followed by # also starts a field, so ".##" has no positions before the point.
  std::size_t i = 0;
  while (i < m.size() && !IsDigitPosition(m, i) && !(m[i] == '.' && i + 1 < m.size() && m[i + 1] == '#')) ++i;
  if (i == m.size())
    Raise(kErrIllegalFunctionCall, "mask without a number field: \"" + std::string(m) + "\"");
  NumberField f;
  f.begin = i;
  for (; i < m.size() && (m[i] == '#' || m[i] == 'z' || m[i] == ','); ++i) {
    // One comma anywhere before the point turns on grouping for the whole number; it also takes up
    // a place in the width.
    if (m[i] == ',') f.thousands = true;
    ++f.before;
  }
  if (i < m.size() && m[i] == '.') {
    f.point = true;
    for (++i; i < m.size() && m[i] == '#'; ++i) ++f.decimals;
  }
  f.end = i;
  return f;
}

// A magnitude as decimal digits: 0.digits x 10^intDigits.
struct Decimal {
  // 12.5 as a double has digits "125000000000000" and intDigits 2. A negative intDigits stands for
  // zeros right after the point.
  bool negative = false;
  std::string digits;
  int intDigits = 0;
};

Decimal DecimalOf(double x) {
  if (!std::isfinite(x)) Raise(kErrOverflow, "formatted number");
  Decimal d;
  d.negative = x < 0;
  if (x == 0.0) return {false, "0", 1};
  // 15 significant digits, the precision Str shows, so 2.675 rounds as the 2.675 it prints as.
  char buf[40];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
  (void)ec;                                                      // 40 bytes hold any double at 15 digits
  std::string_view s(buf, static_cast<std::size_t>(end - buf));  // d.dddddddddddddde+XX
  std::size_t e = s.find('e');
  d.digits = std::string(s.substr(0, 1)) + std::string(s.substr(2, e - 2));
  int expo = 0;
  // from_chars accepts a minus but no plus, so a plus is stepped over.
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), expo);
  d.intDigits = expo + 1;
  return d;
}

Decimal DecimalOf(Currency c) {
  int64_t raw = c.Raw();
  // Negating the lowest int64_t would overflow, so 1 is added before the negation and again after
  // it, the second time unsigned.
  uint64_t mag = raw < 0 ? static_cast<uint64_t>(-(raw + 1)) + 1 : static_cast<uint64_t>(raw);
  Decimal d;
  d.negative = raw < 0;
  d.digits = std::to_string(mag);
  // The raw value counts ten-thousandths: raw 5 gives digits "5" and intDigits -3, which is
  // 0.0005.
  d.intDigits = static_cast<int>(d.digits.size()) - 4;
  return d;
}

// The magnitude rounded to `decimals` places, halves away from zero, as whole-part and fraction digits.
void RoundTo(const Decimal& d, int decimals, std::string& whole, std::string& frac) {
  // May be negative: 0.0004 to 2 places gives -3 + 2 = -1, too small to round up, so nothing is
  // kept and the result is zero.
  int keep = d.intDigits + decimals;  // digits of d.digits that stay
  std::string kept;
  bool up = false;
  if (keep >= 0) {
    std::size_t k = static_cast<std::size_t>(keep);
    kept = d.digits.substr(0, std::min(k, d.digits.size()));
    kept.resize(k, '0');
    // The first dropped digit decides alone, which for a magnitude is rounding halves away from
    // zero.
    up = k < d.digits.size() && d.digits[k] >= '5';
  }
  if (up) {
    // Carries through nines: 9.996 to 2 places keeps "999", turns it into "000" and gains a 1 in
    // front, giving 10.00. For 0.006 nothing is kept, so the 1 stands alone and is padded below to
    // 0.01.
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i - 1];
    }
  }
  std::size_t fracSize = static_cast<std::size_t>(decimals);
  if (kept.size() < fracSize + 1) kept.insert(0, fracSize + 1 - kept.size(), '0');
  whole = kept.substr(0, kept.size() - fracSize);
  frac = kept.substr(kept.size() - fracSize);
  std::size_t nonZero = whole.find_first_not_of('0');
  whole = nonZero == std::string::npos ? "0" : whole.substr(nonZero);
}

std::string Grouped(const std::string& whole) {
  std::string out;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // A comma goes where a multiple of three digits is left: 1234567 gets one before the 2 and one
    // before the 5.
    if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  return out;
}

std::string Format(std::string_view mask, const Decimal& d) {
  NumberField f = FindNumberField(mask);
  std::string whole, frac;
  RoundTo(d, f.decimals, whole, frac);
  // Tested after rounding, so -0.004 in "#.##" prints as 0.00.
  bool zero = whole == "0" && frac.find_first_not_of('0') == std::string::npos;
  std::string sign = d.negative && !zero ? "-" : "";  // no minus for what rounds to zero
  std::string tail = f.point ? "." + frac : "";
  std::string body = sign + (f.thousands ? Grouped(whole) : whole) + tail;
  std::size_t width = f.end - f.begin;
  // A lone zero before the point gives way when the field has no room for it (-.50 in "#.##").
  if (body.size() > width && whole == "0" && f.point && sign.size() + tail.size() <= width)
    body = sign + tail;
  // A number too wide for its field is not cut: 12345 in "###" gives "%12345", and the result is
  // longer than the mask.
  std::string field = body.size() > width ? "%" + body : std::string(width - body.size(), ' ') + body;
  return std::string(mask.substr(0, f.begin)) + field + std::string(mask.substr(f.end));
}

}  // namespace

std::string FormatUsing(std::string_view mask, double value) {
  return Format(mask, DecimalOf(value));
}

std::string FormatUsing(std::string_view mask, Currency value) {
  return Format(mask, DecimalOf(value));
}

std::string FormatUsing(std::string_view mask, std::string_view text) {
  std::size_t open = mask.find('\\');
  std::size_t close = open == std::string_view::npos ? open : mask.find('\\', open + 1);
  if (close == std::string_view::npos) {
    Raise(kErrIllegalFunctionCall, "mask without a text field: \"" + std::string(mask) + "\"");
  }
  // Both backslashes count as places, so two of them with two blanks between make a field of 4.
  // Longer text is cut to that and shorter text is padded on the right.
  std::size_t width = close - open + 1;
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return std::string(mask.substr(0, open)) + field + std::string(mask.substr(close + 1));
}

}  // namespace taxsuite::rt
