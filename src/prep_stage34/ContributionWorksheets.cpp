#include "prep_stage34/ContributionWorksheets.h"

#include <cmath>

#include "runtime/NumberText.h"
#include "shared/SUPPLIST.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ContributionWorksheets {

namespace {

// Line groups first + step * k to first + step * k + width - 1 for k = 0 to groups - 1; the negative lines
// 4, 6, then m and m + 2 for m = 8, 13, ... up to lastPair.
struct Sheet {
  int first, width, step, groups;
  int lastPair;
};

constexpr Sheet k6A = {.first = 1, .width = 3, .step = 6, .groups = 15, .lastPair = 73};
constexpr Sheet k6B = {.first = 4, .width = 3, .step = 6, .groups = 15, .lastPair = 73};
constexpr Sheet k5A = {.first = 1, .width = 2, .step = 4, .groups = 5, .lastPair = 23};
constexpr Sheet k5B = {.first = 3, .width = 2, .step = 4, .groups = 5, .lastPair = 23};

// Whatever sign the line shows, the worksheet shows it as a deduction; an empty line becomes "0".
void Negative(Machine& m, int line) {
  const double value = std::abs(rt::Val(m.cb.FormLines(line)));
  m.cb.FormLines(line) = Text::Trim(rt::Str(value == 0 ? 0.0 : -value));
}

void Page(Machine& m, const Sheet& s) {
  for (int k = 0; k < s.groups; ++k) {
    const int first = s.first + s.step * k;
    SUPPLIST::SUPPLIST(m, "CCONTWKT", static_cast<int16_t>(first), static_cast<int16_t>(first + s.width - 1),
                       0);
  }
  Negative(m, 4);
  Negative(m, 6);
  for (int line = 8; line <= s.lastPair; line += 5) {
    Negative(m, line);
    Negative(m, line + 2);
  }
}

}  // namespace

void Wsd6A(Machine& m) {
  Page(m, k6A);
}
void Wsd6B(Machine& m) {
  Page(m, k6B);
}
void Wsd5A(Machine& m) {
  Page(m, k5A);
}
void Wsd5B(Machine& m) {
  Page(m, k5B);
}

}  // namespace taxsuite::ContributionWorksheets
