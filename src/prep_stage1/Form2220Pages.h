// Form 2220 (underpayment of estimated tax) in the corporation and S-corporation stage-1 programs: the
// boxes of page 1, the due dates of the four installment columns on both pages, and the form's keyed
// statements after page 2. Each program gives where its return keeps them.
#pragma once

#include <array>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::Form2220Pages {

struct Bases {
  std::array<int, 3> flags;       // ReturnFlags: "Y" marks FormLines 3, 4 and 5
  std::array<int, 4> page1Dates;  // AmountsArray: day numbers of the columns, into FormLines 14 to 17
  std::array<int, 4> page2Dates;  // likewise into FormLines 3 to 6
  std::string_view statementKey;
};

// Form code "2220", pages 1 and 2.
void Page1(Machine& m, const Bases& bases);
void Page2(Machine& m, const Bases& bases);

// The page blocks of a program's bases.
template <const Bases& kBases>
void Page1Of(Machine& m) {
  Page1(m, kBases);
}
template <const Bases& kBases>
void Page2Of(Machine& m) {
  Page2(m, kBases);
}

}  // namespace taxsuite::Form2220Pages
