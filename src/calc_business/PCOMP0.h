// Stage 0 of a partnership (PCOMP0) and of an S corporation (SCOMP0): one body, Forms 8825, 6252, 4684
// and 4797 in that order, each picking its bases by the return type. The two programs differ only in the
// program they hand over to.
#pragma once

#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::PCOMP0 {

// The four computations, a transcript line naming them and `next`, then the hand-over to `next`.
[[noreturn]] void RunStage(Machine& m, std::string_view program, std::string_view next);

// Chains to "PCOMP1".
[[noreturn]] void Main(Machine& m);

}  // namespace taxsuite::PCOMP0

namespace taxsuite::SCOMP0 {

// The same body; chains to "SCOMP1.EXE".
[[noreturn]] void Main(Machine& m);

}  // namespace taxsuite::SCOMP0
