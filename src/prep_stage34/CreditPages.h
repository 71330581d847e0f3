// Forms 6765 (research credit) and 5884 (jobs credit) in the stage-3 programs: a few lines adjusted and the
// form's itemised statements; the credits themselves come from the calculation.
#pragma once

#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::CreditPages {

struct Form6765Bases {
  int amount;    // its 0 empties element 11
  int election;  // the section 280C election answer, class A
};

struct Form5884Bases {
  int marker;  // 1 empties elements 7 to 22; 0: the program has no marker
  std::string_view statementKey;
};

// Form code "6765", page 1.
void Form6765(Machine& m, const Form6765Bases& bases);

// Form code "5884", page 1.
void Form5884(Machine& m, const Form5884Bases& bases);

// The page blocks of a program's bases.
template <const Form6765Bases& kBases>
void Form6765Page(Machine& m) {
  Form6765(m, kBases);
}
template <const Form5884Bases& kBases>
void Form5884Page(Machine& m) {
  Form5884(m, kBases);
}

}  // namespace taxsuite::CreditPages
