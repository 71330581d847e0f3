// The applications for an extension of time to file (Forms 8800 and 8736 of the partnership, Form 7004 of
// the S corporation and the corporation): the entity's name and city lines, the filer box, the tax year as
// calendar or fiscal year with the reason boxes of a short year, and the extended due date.
#pragma once

#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::ExtensionPages {

struct Form7004Bases {
  int dueAnswer;     // class A: "Y" fills the extended due date
  int dueDate;       // class C: the date entered, MMDDYY
  int reasons[3];    // class A: the short-year reasons
  int filerAnswer;   // class A: "Y" ticks the other filer box; 0 for a single box
  int filerLine;     // FormLines of the filer box
  int filerYesLine;  // ... when the answer is "Y"
  int firstId;       // class D: the eight identification numbers; 0 for none
  std::string_view key;
};

// Form code "8800", page 1 (partnership).
void Form8800(Machine& m);
// Form code "8736", page 1 (partnership).
void Form8736(Machine& m);
// Form code "7004", page 1.
void Form7004(Machine& m, const Form7004Bases& bases);

template <const Form7004Bases& kBases>
void Form7004Of(Machine& m) {
  Form7004(m, kBases);
}

}  // namespace taxsuite::ExtensionPages
