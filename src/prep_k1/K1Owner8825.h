// What the partner's Form 8825 pages share: a property's column of the partner's figures from the scratch
// file, the line-15 statement of a property's itemised other expenses, and the statement pages of properties
// 9 and up.
#pragma once

#include <cstdint>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::K1Owner8825 {

// Property n (record n of data file 1, open and selected) into column c: its record unpacked, the partner's
// name and number, the kind and location, and when the scratch file exists the partner's figures 1 to 15,
// with "See Attached" and the line-15 statement when the property has other expenses (D439); the figure
// is kept in `otherSlot` (397 on page 8, 396 on page 9).
void FillColumn(Machine& m, int32_t property, int column, int otherSlot);

// The line-15 statement of the property in the field arrays, at the partner's share, adjusted to `total`
// (the partner's other-expenses figure). With the test nothing prints unless A106 is "Y" and some of D456
// to D465 is filled.
void PrintLine15Statement(Machine& m, rt::Currency total, bool withTest);

// Statement page j of the properties 4(j - 1) + 9 to 4(j - 1) + 12 (at most `records`), then their line-15
// statements.
void PrintPropertyStatementPage(Machine& m, int j, int32_t records);

}  // namespace taxsuite::K1Owner8825
