// The mode words of a print run (`RunMode`). Programs outside this repository set 666, 111 and 110 and know
// what they stand for; here they are only tested, and each line says what this code does under them.
#pragma once

#include <cstdint>

namespace taxsuite::RunModes {

// Without `RunModeOverride`, every form of the forms list is kept whatever its print flag and rule say, and
// the Form 4684 copy search is left out. With the federal choice "S" the selection is the filtered one, which
// also marks every supplement (or letter) job; no selection is saved. The destination menu (the second output
// is taken) and the planner block are skipped, and the individual forms stage starts channel 1's statement
// file afresh on page 1 of a form.
inline constexpr int16_t kEveryForm = 666;

// With the federal choice "S" the selection is the filtered one; the destination menu is skipped (the second
// output is taken), and the individual forms stage starts channel 1's statement file afresh on page 1 of a
// form.
inline constexpr int16_t kFilteredNoMenu = 111;

// The print-control programs' error exit leaves this mode as it is (the individual forms stage's does not).
inline constexpr int16_t kKeptOnError = 110;

// Set by the error exit of the print programs before the run ends in "BATCH".
inline constexpr int16_t kErrorExit = 10;

}  // namespace taxsuite::RunModes
