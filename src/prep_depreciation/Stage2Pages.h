// The small page blocks the stage-2 programs share: the section 179 summary sheet.
#pragma once

#include <string>

#include "shared/Machine.h"

namespace taxsuite::Stage2Pages {

// "4562A" page 1: the sheet's title, the overflow note when line 9 holds more than 0, then the list of `key`.
void Section179Summary(Machine& m, const std::string& key);

}  // namespace taxsuite::Stage2Pages
