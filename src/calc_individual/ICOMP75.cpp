/*
 * Clears four ranges of the amounts array in one loop over a table, so a further worksheet needs
 * only another row. Entered fields are left as they are.
 */
#include "calc_individual/ICOMP75.h"

#include "runtime/Currency.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP75 {

namespace {
struct SlotRange {
  int first;
  int last;
};
constexpr SlotRange kWorksheets[] = {
    {.first = 1375, .last = 1407},
    {.first = 710, .last = 734},
    {.first = 1271, .last = 1292},
    {.first = 762, .last = 786},
};
}  // namespace

void ClearBusinessCreditWorksheets(Machine& m) {
  for (const SlotRange& range : kWorksheets) ClearSlots(m.cb.AmountsArray, range.first, range.last);
}

}  // namespace taxsuite::ICOMP75
