// Clears the business-credit worksheets, for a return whose business credits are not computed (field
// C542 not blank): the general business credit (slots 1375-1407), the investment credit (710-734), the
// jobs credit (1271-1292) and the research credit (762-786).
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP75 {

void ClearBusinessCreditWorksheets(Machine& m);

}  // namespace taxsuite::ICOMP75
