// Form 3468 (investment credit) in the three stage-1 programs: the form's keyed statements, and on the
// corporation's form the lines 24 to 39 emptied when its marker slot holds 1.
#pragma once

#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::Form3468Page {

struct Bases {
  int marker;  // AmountsArray; 0: the return type has no marker
  std::string_view statementKey;
};

// Form code "3468", page 1.
void Page1(Machine& m, const Bases& bases);

// The page block of a program's bases.
template <const Bases& kBases>
void Page1Of(Machine& m) {
  Page1(m, kBases);
}

}  // namespace taxsuite::Form3468Page
