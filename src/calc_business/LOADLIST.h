// Posting a computed amount under its description into a federal itemised list.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::LOADLIST {

// Puts the amount under the description in list 1 to 60 (other lists are ignored), then brings the list's
// first total in ListHeadTable up to date and rewrites the list index when the list's first record or totals
// changed. The entry is the one whose stored description, trailing blanks removed, equals the description
// in any case (the argument is taken as it is); only when the list has none is the first removed entry
// reused, or a record appended at the end of the file. With removeZero non-zero an amount of 0 removes the
// entry (blanks its description and first amount) instead of storing 0.
void PostListEntry(Machine& m, int16_t list, std::string_view description, rt::Currency amount,
                   int16_t removeZero);

// How the page and schedule routines itemise a line on every run: the amount posted with removeZero -1, then
// the line's class D field carries the list's first total (as trimmed text) and its class A flag says "Y".
// An amount of 0 takes out the entry of the description (one the user typed under exactly that description
// too), and the line carries what is left; only a list that has never had a record is left alone, with its
// line's field and flag, and no list file is made for it.
void PostToLine(Machine& m, int16_t list, std::string_view description, rt::Currency amount, int totalField,
                int flagField);

}  // namespace taxsuite::LOADLIST
