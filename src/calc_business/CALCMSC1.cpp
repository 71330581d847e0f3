#include "calc_business/CALCMSC1.h"

#include <limits>
#include <string>

#include "runtime/Errors.h"
#include "shared/INPUT4.h"

namespace taxsuite::CALCMSC1 {

namespace {

constexpr int16_t kFilingJoint = 2;
constexpr int16_t kCodeBlank = 32;
constexpr int16_t kCodeTaxpayer = 84;  // "T"
constexpr int16_t kCodeSpouse = 83;    // "S"

// Characters from..from+1 (1-based) of a text, as far as it has them.
std::string_view Mid2(std::string_view s, std::size_t from) {
  return from - 1 < s.size() ? s.substr(from - 1, 2) : std::string_view();
}

}  // namespace

int64_t WholeNumberOf(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  if (text[i] == '-' || text[i] == '+') {
    negative = text[i] == '-';
    ++i;
  }
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == ' ') continue;
    if (c < '0' || c > '9') break;
    int digit = c - '0';
    if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) {
      rt::Raise(rt::kErrOverflow, "whole number of \"" + std::string(text) + "\"");
    }
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

rt::Currency SumFieldRange(Machine& m, std::string_view classLetter, int16_t first, int16_t last,
                           int16_t step) {
  if (step == 0) step = 1;
  rt::Currency total;
  // Counted in 32 bits so a range ending near the integer limit cannot wrap into an endless loop.
  for (int32_t i = first; step > 0 ? i <= last : i >= last; i += step) {
    total += rt::Currency::FromInt(WholeNumberOf(INPUT4::GetField(m, classLetter, i)));
  }
  return total;
}

void SplitTaxpayerSpouse(const Machine& m, int16_t code, rt::Currency amount, rt::Currency& taxpayer,
                         rt::Currency& spouse) {
  taxpayer = rt::Currency();
  spouse = rt::Currency();
  if (m.cb.FilingStatus != kFilingJoint || code == kCodeBlank || code == kCodeTaxpayer) {
    taxpayer = amount;
  } else if (code == kCodeSpouse) {
    spouse = amount;
  } else {
    taxpayer = rt::ToCurrency(rt::Int(amount.ToDouble() / 2 + 0.5));
    spouse = amount - taxpayer;
  }
}

rt::Currency ExcessOverZero(rt::Currency a, rt::Currency b) {
  rt::Currency d = a - b;
  return d < rt::Currency() ? rt::Currency() : d;
}

rt::Currency ValueOrDefault(std::string_view text, rt::Currency defaultValue) {
  if (text.empty() || text[0] == ' ' || text[0] == '\0') return defaultValue;
  return rt::Currency::FromInt(WholeNumberOf(text));
}

rt::Currency LesserNotBelowZero(rt::Currency a, rt::Currency b) {
  rt::Currency lesser = a < b ? a : b;
  return lesser < rt::Currency() ? rt::Currency() : lesser;
}

rt::Currency GreaterOf(rt::Currency a, rt::Currency b) {
  return a > b ? a : b;
}

// Two characters read at most 99 either way, so the 16-bit result always fits.
int16_t MonthOfDate(std::string_view date) {
  return static_cast<int16_t>(WholeNumberOf(Mid2(date, 1)));
}
int16_t DayOfDate(std::string_view date) {
  return static_cast<int16_t>(WholeNumberOf(Mid2(date, 3)));
}
int16_t YearOfDate(std::string_view date) {
  return static_cast<int16_t>(WholeNumberOf(Mid2(date, 5)));
}

void AllocateTaxpayerSpouse(const Machine& m, rt::Currency amount, rt::Currency taxpayerBase,
                            rt::Currency spouseBase, rt::Currency& taxpayer, rt::Currency& spouse) {
  taxpayer = rt::Currency();
  spouse = rt::Currency();
  // The caller takes the result as the taxpayer's share of the amount, so nothing is added to it.
  if (m.cb.FilingStatus != kFilingJoint) {
    taxpayer = amount;
    return;
  }
  const rt::Currency zero;
  const rt::Currency hundred = rt::Currency::FromInt(100);
  bool taxpayerCounts = taxpayerBase > zero;
  bool spouseCounts = spouseBase > zero;
  rt::Currency p, q;
  if (taxpayerCounts && spouseCounts) {
    // The quotient is kept to four places before it becomes a percentage.
    p = rt::ToCurrency(rt::Divide(taxpayerBase, taxpayerBase + spouseBase)) * 100;
    q = hundred - p;
  } else if (spouseCounts) {
    q = hundred;
  } else if (taxpayerCounts) {
    p = hundred;
  } else {
    p = rt::Currency::FromInt(50);
    q = p;
  }
  taxpayer = rt::RoundedProduct(amount.ToDouble() * p.ToDouble() / 100);
  spouse = rt::RoundedProduct(amount.ToDouble() * q.ToDouble() / 100);
}

}  // namespace taxsuite::CALCMSC1
