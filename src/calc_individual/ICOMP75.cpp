#include "calc_individual/ICOMP75.h"

#include "runtime/Currency.h"

namespace taxsuite::ICOMP75 {

namespace {
struct SlotRange {
  int first;
  int last;
};
constexpr SlotRange kWorksheets[] = {{1375, 1407}, {710, 734}, {1271, 1292}, {762, 786}};
}  // namespace

void ClearBusinessCreditWorksheets(Machine& m) {
  for (const SlotRange& range : kWorksheets) {
    for (int slot = range.first; slot <= range.last; ++slot) m.cb.AmountsArray(slot) = rt::Currency{};
  }
}

}  // namespace taxsuite::ICOMP75
