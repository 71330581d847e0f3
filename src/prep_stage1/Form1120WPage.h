// The corporation's estimated-tax worksheet (Form 1120-W, form code "20W"): the fiscal year of the coming
// tax year, the four installment dates and the worksheet's keyed statements.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::Form1120WPage {

// Page 1.
void Page1(Machine& m);

}  // namespace taxsuite::Form1120WPage
