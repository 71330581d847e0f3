// The two pages of Form 2848 (power of attorney) from the return's entered fields. The three stage-1 programs
// run the same steps; only the field numbers differ by return type.
#pragma once

#include <cstdint>

#include "shared/Machine.h"

namespace taxsuite::Form2848Page {

// A run of fields walked into form lines; after `skipAfter[0]` and `skipAfter[1]` the fields of the unused
// lines are passed over (two numbers, one check box).
struct FieldWalk {
  int16_t first, last;
  int16_t skipAfter[2];
};

struct Fields {
  int16_t telephone;                // EntryText15, page 1 line 8
  int16_t representatives;          // ReturnFlags: "Y" fills the representatives' lines
  FieldWalk numbers;                // EntryText15: the representatives' telephone and fax numbers
  FieldWalk checks;                 // ReturnFlags: the representatives' check boxes
  int16_t line43;                   // ReturnFlags
  int16_t page2Checks[4];           // ReturnFlags: page 2 lines 3 to 6
  int16_t firstLetter, lastLetter;  // ReturnFlags: page 2 letters "A".."H"
};

void PreparePage1(Machine& m, const Fields& f);
void PreparePage2(Machine& m, const Fields& f);

// The page blocks, for the stage's table.
template <const Fields& kFields>
void Page1(Machine& m) {
  PreparePage1(m, kFields);
}
template <const Fields& kFields>
void Page2(Machine& m) {
  PreparePage2(m, kFields);
}

}  // namespace taxsuite::Form2848Page
