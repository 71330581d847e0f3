// The later pages of a shareholder's K-1 form set: the corporation amounts of pages 3 and 4 at the
// shareholder's fraction, the Form 8271 pages 5 to 7 and the shareholder's Form 8825 pages 8 and 9 with
// their statements on channel 5.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ShareholderPages {

void Page3(Machine& m);
void Page4(Machine& m);
void Page5(Machine& m);
void Page6(Machine& m);
void Page7(Machine& m);
// Properties 1 to 4 with the totals of the shareholder's Form 8825.
void Page8(Machine& m);
// Properties 5 to 8, the statement pages of properties 9 and up, the end of the shareholder's statements
// and, for the last shareholder, the scratch file deleted.
void Page9(Machine& m);

}  // namespace taxsuite::ShareholderPages
