// The K-1 supplemental statement: the items of the itemised list behind one K-1 line at the owner's share,
// an adjustment to the amount on the owner's K-1 line, and the total.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::PRTLISTK {

// On statement channel 5 (open already): the owner block once per owner (while headerState is 1 or less;
// 13 is added when it prints), the line's titles, each non-blank item of list `list` of the return's list
// file at the share ratio (whole dollars rounded half up), "Adjustment for Rounding/Special Alloc." when the
// shares miss the line amount, and the TOTAL. Nothing prints for a list without a first record or non-blank
// item, or without a list file.
void PrintK1Supplement(Machine& m, int16_t list, const std::string& lineTitle, const std::string& itemTitle,
                       const std::string& address1, const std::string& address2, int16_t& headerState,
                       const std::string& ownerName, const std::string& ownerId, rt::Currency shareRatio,
                       rt::Currency lineAmount);

}  // namespace taxsuite::PRTLISTK
