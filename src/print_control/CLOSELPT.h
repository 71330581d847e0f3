// Closing the three output channels of a print run.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::CLOSELPT {

// Channels 1 to 3 of the print-control record: the file its number word holds is closed (a number that is
// not open is no error), then its open flag is set to 0; the flags are not tested first.
void CloseChannels(Machine& m);

}  // namespace taxsuite::CLOSELPT
