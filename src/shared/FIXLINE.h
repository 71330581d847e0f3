// The rule above the message line.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::FIXLINE {

// 78 double horizontal lines on row 24 from column 2, in LineAttr; the cursor stays where it is.
void FIXLINE(Machine& m);

}  // namespace taxsuite::FIXLINE
