// K-1 form set page 9: the partner's Form 8825 with properties 5 to 8, the statement pages of properties 9
// and up, and the end of the partner's statements.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::P0065K19 {

// Not printed with the print choice "S", without a property file or with fewer than 5 properties. On every
// path the partner's statements end with a form feed when lines stand on channel 5; the last partner's
// prepared page 9 deletes the scratch file.
void FillOwner8825More(Machine& m);

}  // namespace taxsuite::P0065K19
