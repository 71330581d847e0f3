#include "calc_business/LOADLIST.h"

#include <string>

#include "calc_business/CALCLIST.h"
#include "calc_business/POPINP1.h"
#include "runtime/NumberText.h"
#include "shared/ItemList.h"
#include "shared/TextHelpers.h"

namespace taxsuite::LOADLIST {

namespace {

constexpr int16_t kFirstList = 1;
constexpr int16_t kLastPostedList = 60;

using ItemList::ItemRecord;

// What the walk found along the chain: the entry of the description, the first removed entry and the last
// record, each with its number (0 for none).
struct Found {
  int32_t entry = 0, hole = 0, last = 0;
  ItemRecord entryItem, holeItem, lastItem;
};

// The description as a stored one is compared with it: in capitals, and cut to the field as the record would
// hold it when longer (so a long description finds its own entry again).
std::string Key(std::string_view description) {
  if (description.size() > ItemRecord::kDescriptionWidth) {
    return Text::UpperCase(Text::RTrim(description.substr(0, ItemRecord::kDescriptionWidth)));
  }
  return Text::UpperCase(std::string(description));
}

bool IsRemoved(const ItemRecord& item) {
  return Text::IsBlank(item.Description()) && Text::IsBlank(item.FirstAmount());
}

}  // namespace

void PostListEntry(Machine& m, int16_t list, std::string_view description, rt::Currency amount,
                   int16_t removeZero) {
  if (list < kFirstList || list > kLastPostedList) return;
  POPINP1::EnsureListHeads(m);
  ListHeadEntry& head = m.cb.ListHeadTable(list);
  const ListHeadEntry before = head;
  const bool remove = amount.IsZero() && removeZero != 0;
  const std::string amountText = Text::LTrim(rt::Str(amount));
  const std::string key = Key(description);

  {
    ItemList::ListFile file(m, ItemList::FederalFiles(m.cb).list);
    // The whole chain is searched before any removed entry is reused, so a description that stands behind a
    // hole is found and not entered twice.
    Found f;
    const ItemList::WalkEnd end = ItemList::Walk(m, file, list, [&](int32_t record, ItemRecord& item) {
      if (Text::UpperCase(Text::RTrim(item.Description())) == key) {
        f.entry = record;
        f.entryItem = item;
        return false;
      }
      if (f.hole == 0 && IsRemoved(item)) {
        f.hole = record;
        f.holeItem = item;
      }
      f.last = record;
      f.lastItem = item;
      return true;
    });

    if (f.entry > 0) {
      if (remove) {
        f.entryItem.SetDescription("");
        f.entryItem.SetFirstAmount("");
      } else {
        f.entryItem.SetFirstAmount(amountText);
      }
      file.Write(f.entry, f.entryItem);
    } else if (remove) {
      // Nothing to remove.
    } else if (f.hole > 0) {
      f.holeItem.SetDescription(description);
      f.holeItem.SetFirstAmount(amountText);
      file.Write(f.hole, f.holeItem);
    } else if (end == ItemList::WalkEnd::kBadReference) {
      // The chain is damaged (the box said so): no link of it is rewritten.
    } else {
      const int32_t added = file.RecordCount() + 1;
      ItemRecord item;
      item.SetNext(0);
      item.SetPrevious(f.last);  // 0 for an empty list
      item.SetListNumber(list);
      item.SetDescription(description);
      item.SetFirstAmount(amountText);
      if (f.last > 0) {
        f.lastItem.SetNext(added);
        file.Write(f.last, f.lastItem);
      } else {
        head.SetFirstRecord(added);
      }
      file.Write(added, item);
    }
  }

  head.SetFirstTotal(CALCLIST::ListTotal(m, list));
  // The index follows the table whenever a posting changes what it holds of the list.
  if (head.FirstRecord() != before.FirstRecord() || head.FirstTotal() != before.FirstTotal() ||
      head.SecondTotal() != before.SecondTotal()) {
    POPINP1::WriteListDirectory(m);
  }
}

void PostToLine(Machine& m, int16_t list, std::string_view description, rt::Currency amount, int totalField,
                int flagField) {
  if (amount.IsZero()) {
    // An empty list has nothing to take out, and its line is the user's: no list file is made for it.
    POPINP1::EnsureListHeads(m);
    if (m.cb.ListHeadTable(list).FirstRecord() <= 0) return;
  }
  PostListEntry(m, list, description, amount, -1);
  m.cb.EntryText15(totalField) = Text::Trim(rt::Str(m.cb.ListHeadTable(list).FirstTotal()));
  m.cb.ReturnFlags(flagField) = "Y";
}

}  // namespace taxsuite::LOADLIST
