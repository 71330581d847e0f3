// Pages 1 and 2 of Form 1120-A, the corporation's short form: the fiscal year, the fitted address line, the
// check boxes and the casualty-form reference of page 1; the questions, balance-sheet sums and statement
// marks of page 2, which prints every supporting statement of the short form.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::Form1120APages {

void PreparePage1(Machine& m);
void PreparePage2(Machine& m);

}  // namespace taxsuite::Form1120APages
