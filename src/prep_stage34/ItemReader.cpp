/*
 * Takes items one at a time from an open file and hands them on as text or as checked 16-bit
 * integers. Integer draws its text through Item and converts it through Integer16, so both number
 * paths keep one set of rules. The caller moves the record number that the error texts quote.
 */
#include "prep_stage34/ItemReader.h"

#include <optional>
#include <string_view>

#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace taxsuite {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A sign, digits with at most one point and an optional exponent, and nothing else.
bool IsNumberText(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      digits = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // An exponent is taken only when a digit follows its letter and optional sign: "1E5" is read to
  // the end, but "1E+" leaves i at the letter, and the length test below then rejects it.
  if (digits && i < s.size() && std::string_view("EeDd").find(s[i]) != std::string_view::npos) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t first = j;
    while (j < s.size() && IsDigit(s[j])) ++j;
    if (j > first) i = j;
  }
  return digits && i == s.size();
}

}  // namespace

std::string ItemReader::Item() {
  if (files_.Eof(n_)) rt::Raise(rt::kErrInputPastEnd, Where() + " ends inside the record");
  return files_.InputItem(n_);
}

std::optional<std::string> ItemReader::FirstItem() {
  if (files_.Eof(n_)) return std::nullopt;
  try {
    return files_.InputItem(n_);
  } catch (const rt::RuntimeError& e) {
    // a trailing line of blanks holds no item
    if (e.Number() != rt::kErrInputPastEnd) throw;
    return std::nullopt;
  }
}

int16_t ItemReader::Integer(const char* what) {
  const std::string item = Item();
  if (const std::optional<int16_t> value = Integer16(item, what)) return *value;
  rt::Raise(rt::kErrOverflow, Where() + ": " + what + " " + item + " is past 16 bits");
}

std::optional<int16_t> ItemReader::Integer16(const std::string& item, const char* what) const {
  // Tested ahead of Val, so "12A" or an empty item is a type mismatch and never reaches the
  // conversion.
  if (!IsNumberText(item)) rt::Raise(rt::kErrTypeMismatch, Where() + ": " + what + " \"" + item + "\"");
  try {
    // 40000 is number text but overflows 16 bits, so it comes back as nothing and the caller
    // decides what that means.
    return rt::ToInt16(rt::Val(item));
  } catch (const rt::RuntimeError& e) {
    if (e.Number() != rt::kErrOverflow) throw;
    return std::nullopt;
  }
}

std::string ItemReader::Where() const {
  return name_ + " record " + std::to_string(record_);
}

}  // namespace taxsuite
