// The corporation's Form 4684 page 2 (casualties and thefts of business property) in its stage-3 program:
// one casualty (FormInstance; its record in the field arrays) four properties to a sheet on pages 1 to 3,
// and on the first casualty's sheet 1 the Part II rows of all casualties, or their statement when more
// casualties than the form's rows hold have property of a holding period.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::Form4684Page2 {

// Form code "6842", pages 1 to 3 (FormPage); other pages are left alone.
void Sheet(Machine& m);

}  // namespace taxsuite::Form4684Page2
