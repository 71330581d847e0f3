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

// The same rule for the identifying number in EntryText15 field `field`.
std::string IdentifyingNumber(const SharedCommon& cb, int field);

// The fiscal year into FormLines 1 to 3 (month/day of the first and last day, the year less 1900) when
// E7-1 and E7-2 are not the calendar year of TaxYearDigits.
void FiscalYear(Machine& m);

// `prefix` and the owner number without blanks, left-aligned in 6 characters.
std::string OwnerLabel(const std::string& prefix, int16_t owner);

// `text` into the first FormLines from `line` on, stepping by 2, that is empty (no character at all) and not
// past `lastLine`; `line` is left at the element after it. False when none is left.
bool PlaceTextLine(Machine& m, int& line, int lastLine, const std::string& text);

// SkipPageFlag of a page by FormLines `first` to `last`: the first amount line that is set, or text line
// that holds more than blanks, prints the page; an amount line not set marks it skipped meanwhile.
void SkipEmptyPage(Machine& m, int first, int last, bool (*isAmount)(int line));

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
