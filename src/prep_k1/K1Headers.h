// The identification part of a partner's K-1 pages: the partner's identifying number, the partnership's
// fiscal year, its number and address line, the partner's check boxes and type, the page 2 text lines and
// the partner number label.
#pragma once

#include <cstdint>
#include <string>

#include "shared/Machine.h"

namespace taxsuite::K1Headers {

// D351 as 123-45-6789 when it does not start with a blank and has exactly 9 characters before its trailing
// blanks; otherwise as it stands.
std::string PartnerIdentifyingNumber(const SharedCommon& cb);

// "Partner #" and the partner number without blanks, left-aligned in 6 characters.
std::string PartnerLabel(int16_t partner);

// Page 1: the identifying number (4), the tax year when it is not the calendar year (1 to 3), the EIN (5),
// the check boxes and partner type, then the partner's "PK1" statements, then the rest of the check boxes
// and the city line (11).
void Page1Header(Machine& m);

// Page 2: the EIN (2), the identifying number (4) and the boxes of A42 (18, 19).
void Page2Header(Machine& m);

// Page 2 text lines into the empty odd FormLines 33 to 59: H70 to H73 when A69 is "Y", then H60 to H69 when
// A50 is "Y" and A70 is not.
void Page2TextLines(Machine& m);

}  // namespace taxsuite::K1Headers
