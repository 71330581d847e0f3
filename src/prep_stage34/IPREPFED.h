// The individual form preparation program: one page of one form of an individual return. It names the
// form's files, loads its field table, fills FormLines from a saved copy of the page or from the copy's
// detail record, its recomputed figures and the form's field assignments, then hands over to the page's
// preparation stage or to the federal forms dispatcher.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::IPREPFED {

// A run-time error on the way shows the error window: Enter runs the failing step again, any other choice
// ends the print run in "BATCH" with RunMode 10 and the output channels closed.
void Main(Machine& m);

}  // namespace taxsuite::IPREPFED
