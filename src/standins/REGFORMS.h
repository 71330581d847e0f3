// The state forms program, as far as the federal print run needs it: a state form's stage hands its page
// back here; the page is checked and written, tagged as a state page, and the run goes on in NATFORMS.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::REGFORMS {

void Main(Machine& m);

}  // namespace taxsuite::REGFORMS
