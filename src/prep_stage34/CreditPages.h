// Forms 6765 (research credit) and 5884 (jobs credit) in the stage-3 programs, and the corporation's Form
// 6765 and Form 8827 (prior year minimum tax credit) in its stage 4: a few lines adjusted and the form's
// itemised statements; the credits themselves come from the calculation.
#pragma once

#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::CreditPages {

struct Form6765Bases {
  int amount;                          // its 0 empties element 11
  int election;                        // the section 280C election answer, class A
  int detail = 0;                      // its 0 empties elements 22 to 38; 0: they are always emptied
  int pageTwo = 0;                     // its 0 skips page 2
  std::string_view statementKey = {};  // of page 2
};

struct Form5884Bases {
  int marker;  // 1 empties elements 7 to 22; 0: the program has no marker
  std::string_view statementKey;
};

// Form code "6765", page 1.
void Form6765(Machine& m, const Form6765Bases& bases);

// Form code "6765", page 2 (corporation): the page skipped when its amount is 0, and the form's itemised
// statements all the same.
void Form6765Page2(Machine& m, const Form6765Bases& bases);

// Form code "8827", page 1 (corporation): the form's itemised statements.
void Form8827(Machine& m);

// Form code "5884", page 1.
void Form5884(Machine& m, const Form5884Bases& bases);

// The page blocks of a program's bases.
template <const Form6765Bases& kBases>
void Form6765Page(Machine& m) {
  Form6765(m, kBases);
}
template <const Form6765Bases& kBases>
void Form6765SecondPage(Machine& m) {
  Form6765Page2(m, kBases);
}
template <const Form5884Bases& kBases>
void Form5884Page(Machine& m) {
  Form5884(m, kBases);
}

}  // namespace taxsuite::CreditPages
