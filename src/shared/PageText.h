// What the preparation pages write into FormLines: amounts and numbers as the number-to-text form without
// the leading blank of a non-negative value, and runs of emptied lines.
#pragma once

#include <string>

#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/Machine.h"

namespace taxsuite::PageText {

inline std::string Unsigned(std::string s) {
  if (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

inline std::string AmountText(rt::Currency c) {
  return Unsigned(rt::Str(c));
}

inline std::string NumberText(double x) {
  return Unsigned(rt::Str(x));
}

// FormLines first to last := the empty text.
inline void EmptyLines(Machine& m, int first, int last) {
  for (int k = first; k <= last; ++k) m.cb.FormLines(k) = "";
}

}  // namespace taxsuite::PageText
