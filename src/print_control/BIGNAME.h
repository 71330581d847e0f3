// The entity's name line.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::BIGNAME {

// EntityNameLine and element 1 of LongNameLines (dimensioned 0..1 afresh). An individual return (or an
// empty return-type letter) gets the couple's or the taxpayer's line with suffixes, and element 1 names one
// person alone when exactly one of ReturnFlags 7 (the taxpayer left off, joint returns only) and 12 (the
// spouse left off) begins with "Y"; other returns take the entity's name, EntryText73 1.
void BuildLongName(Machine& m);

}  // namespace taxsuite::BIGNAME
