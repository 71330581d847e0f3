// Form 8825 (rental real estate) in the partnership's and the S corporation's stage 4: page "8825A" with
// properties 1 to 4 and the line-20b numbers, each copy of page "8825B" with the next four; per property its
// column, its itemised statements and the statement of its other expenses.
#pragma once

#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::Form8825Pages {

struct Bases {
  int description;        // class H, two lines
  int lines;              // class D, lines 2 to 13 of the column
  int line14, line15;     // class D
  int expenses;           // class D, the twelve fields summed into the column total
  int otherDescriptions;  // class E, ten
  int otherAmounts;       // class D, ten, paired with the descriptions
  int statementAnswer;    // class A
  int identification;     // class D, the three line-20b numbers
  int totalSlot;          // working slot of the column total
  int fieldTextSlot;      // its 0 takes the first character off field text 97 (page "8825A")
  int16_t pageBLength;    // the page length of the line-15 statement on page "8825B"
  std::string_view propertyKey, pageKey;
};

// Form codes "8825A" (second = false) and "8825B" (second = true), page 1.
void Page(Machine& m, const Bases& bases, bool second);

template <const Bases& kBases, bool kSecond>
void PageOf(Machine& m) {
  Page(m, kBases, kSecond);
}

}  // namespace taxsuite::Form8825Pages
