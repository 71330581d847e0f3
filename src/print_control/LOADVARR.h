// The heading texts of a print run.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::LOADVARR {

// HeadingVars 0..30 afresh: the name lines, identifying numbers and address line of the entity or the
// taxpayers, the preparer and firm block (from the options, or from the preparer file with option 81 "Y";
// none with option 74 "Y"), today's date and the return's number from its base name.
void LoadHeadingVars(Machine& m);

}  // namespace taxsuite::LOADVARR
