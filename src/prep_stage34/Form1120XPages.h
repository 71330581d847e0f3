// The corporation's amended return (form code "20X") in its stage 4: page 1's name, city and address lines
// and the lines the firm's options empty; page 2's boxes, a statement in place of the explanation lines,
// and the form's itemised statements.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::Form1120XPages {

// Form code "20X", page 1.
void Page1(Machine& m);
// Form code "20X", page 2.
void Page2(Machine& m);

}  // namespace taxsuite::Form1120XPages
