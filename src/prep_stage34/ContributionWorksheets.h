// The corporation's contribution worksheet pages ("WSD6A", "WSD6B", "WSD5A", "WSD5B"): the user's
// "CCONTWKT" itemised statements of the page's line groups, and the page's deduction lines shown negative.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ContributionWorksheets {

// Page 1 of each worksheet.
void Wsd6A(Machine& m);
void Wsd6B(Machine& m);
void Wsd5A(Machine& m);
void Wsd5B(Machine& m);

}  // namespace taxsuite::ContributionWorksheets
