// Form 4137: social security and Medicare tax on unreported tips.
//
// The suite does not compute the form; its results stand as the return gives them (taxpayer, spouse):
//   844, 852    unreported tips (added to wages and earned income; the self-employment tax tests them)
//   848, 856    unreported tips subject to social security tax (self-employment tax, line 8b)
//   3803, 3808  the tax, which the other taxes carry to line 50
#pragma once

#include "shared/Machine.h"

namespace taxsuite::ICOMP34 {

void ComputeForm4137(Machine& m);

}  // namespace taxsuite::ICOMP34
