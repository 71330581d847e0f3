/*
 * Counts and sums the entries of one list in a single walk along its chain; ListTotal is the same
 * walk with column 1 and the count dropped.
 */
#include "calc_business/CALCLIST.h"

#include "calc_business/POPINP1.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/ItemList.h"
#include "shared/TextHelpers.h"

namespace taxsuite::CALCLIST {

void TotalListEntries(Machine& m, int16_t list, int16_t column, int16_t& count, rt::Currency& total) {
  count = 0;
  total = rt::Currency();
  POPINP1::EnsureListHeads(m);
  // The heads are ensured before this test reads them, and a list without a first record returns 0
  // without opening the file.
  if (m.cb.ListHeadTable(list).FirstRecord() <= 0) return;
  ItemList::ListFile file(m, ItemList::FederalFiles(m.cb).list);
  ItemList::Walk(m, file, list, [&](int32_t, ItemList::ItemRecord& item) {
    if (!Text::IsBlank(item.FirstAmount()) && !Text::IsBlank(item.Description())) ++count;
    total += AmountOf(column == 1 ? item.FirstAmount() : item.SecondAmount());
    return true;
  });
}

rt::Currency ListTotal(Machine& m, int16_t list) {
  int16_t count = 0;
  rt::Currency total;
  TotalListEntries(m, list, 1, count, total);
  return total;
}

}  // namespace taxsuite::CALCLIST
