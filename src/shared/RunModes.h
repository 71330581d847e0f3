// The mode words of a print run (`RunMode`). Programs outside this repository set 666, 111 and 110 and know
// what they stand for; here they are only tested, and each line says what this code does under them.
#pragma once

#include <cstdint>

namespace taxsuite::RunModes {

// Forms are kept without the forms list's print flags (unless `RunModeOverride`), the selection is the
// filtered one and is not built or saved in phase 0, every job of the supplement kind is marked, the
// destination menu, the planner block and the Form 4684 copy search are skipped, and page 1 of a form
// starts channel 1's file empty.
inline constexpr int16_t kEveryForm = 666;

// The selection is the filtered one, the destination menu is skipped (the second output is taken), and
// page 1 of a form starts channel 1's file empty.
inline constexpr int16_t kFilteredNoMenu = 111;

// The print programs' error exit leaves this mode as it is.
inline constexpr int16_t kKeptOnError = 110;

// Set by the print programs' error exit (any other mode) before the run ends in "BATCH".
inline constexpr int16_t kErrorExit = 10;

}  // namespace taxsuite::RunModes
