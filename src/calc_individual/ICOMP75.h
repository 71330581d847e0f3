// Clears the business-credit worksheets when the credits are not computed.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP75 {

void ClearBusinessCreditWorksheets(Machine& m);

}  // namespace taxsuite::ICOMP75
