// The "Itemized List" statements of a list key: the user's itemised entries behind the fields of a form
// page, kept as keyed records in one itemised list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/ItemList.h"
#include "shared/Machine.h"

namespace taxsuite::SUPPLIST {

// The list that holds the keyed records of the whole return (slot 0); slot s reads list 150 - s.
constexpr int kKeyedList = 150;

// A keyed statement record, written by the data-entry program. After the common chain header and the
// description and two amounts: the list key (8 at 71), the field number of the form page the entry belongs
// to (5 at 79, the field number itself, within the key's range in ListKeyTable) and the owner or copy number
// (5 at 84; 0 or blank for none), numbers as text; bytes 89 to 149 blank.
struct KeyedRecord : ItemList::ItemRecord {
  static constexpr std::size_t kKeyWidth = 8, kNumberWidth = 5;

  KeyedRecord() = default;
  explicit KeyedRecord(const ItemList::ItemRecord& r) : ItemList::ItemRecord(r) {}

  std::string Key() const { return TextAt(71, kKeyWidth); }
  void SetKey(std::string_view s) { SetTextAt(71, kKeyWidth, s); }
  // The values of the number texts, to the nearest whole number; 0 for a blank one.
  int32_t FieldNumber() const;
  void SetFieldNumber(int32_t n);
  int32_t Owner() const;
  void SetOwner(int32_t n);
};

// Prints the entries kept under the key in list 150 - slot of the list file (the statement set's when
// StatementSet is not empty): one statement per field of the key's range, in field order, listing its
// entries with their total. first and last narrow the range, counted from the key's first field (0 and 0:
// the whole range; last never beyond the key's last field). With a slot above 0 only the entries whose owner
// or copy number is FormInstance print. When something prints, CurrentChannel becomes 1 (8 when StatementSet
// is not empty), opened here and closed at the end; nothing prints when the file, the list, the key or an
// entry in range is absent. ListHeadTable is loaded from the list index when no one has loaded it.
void SUPPLIST(Machine& m, const std::string& key, int16_t first, int16_t last, int16_t slot);

}  // namespace taxsuite::SUPPLIST
