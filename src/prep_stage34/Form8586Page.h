// Form 8586 (low-income housing credit) in the stage-4 programs: the buildings box, the building
// identification numbers on the form or on their statement, line 5's flow-through entity or the statement
// of all of them, and the form's itemised statements.
#pragma once

#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::Form8586Page {

struct Bases {
  int onForm;          // the four BINs shown on the form, class D
  int further;         // the ten further BINs
  int binAnswer;       // class A: the BINs on a statement
  int lineFiveAnswer;  // class A: line 5 on a statement
  int amounts;         // the ten credit amounts of the flow-through entities
  int eins;            // their EINs, paired in order
  int lineFiveEin;     // the EIN shown on line 5
  int lineFiveAmount;  // the corporation's line-5 amount; 0 for none
  bool corporation;
  std::string_view key, secondKey;
};

// Form code "8586", page 1.
void Page(Machine& m, const Bases& bases);

template <const Bases& kBases>
void PageOf(Machine& m) {
  Page(m, kBases);
}

}  // namespace taxsuite::Form8586Page
