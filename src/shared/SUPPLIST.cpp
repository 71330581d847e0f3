/*
 * Prints the itemised entries behind a form's fields as statements. RangeOf turns the key and the
 * narrowing arguments into field numbers, the matching records are grouped by field, and each
 * group goes to PRTLIST::PrintStatement. The channel is chosen and opened only once there is
 * something to print, so a run without entries leaves CurrentChannel and the output file
 * untouched.
 */
#include "shared/SUPPLIST.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/POPINP3.h"
#include "shared/POPST3.h"
#include "shared/PRTLIST.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::SUPPLIST {

namespace {

constexpr int16_t kFederalChannel = 1;
constexpr int16_t kStatementSetChannel = 8;

int32_t NumberAt(const KeyedRecord& r, std::size_t pos) {
  std::string text = r.TextAt(pos, KeyedRecord::kNumberWidth);
  return Text::IsBlank(text) ? 0 : rt::ToInt32(rt::Val(text));
}

struct FieldRange {
  int32_t keyFirst, low, high;
};

// For a key with fields 40 to 60, first 3 and last 5 give 42 to 44, while a last of 30 is held at
// 60. A first beyond the key's end gives a low above the high, which matches nothing.
std::optional<FieldRange> RangeOf(const SharedCommon& cb, const std::string& key, int16_t first,
                                  int16_t last) {
  const std::string wanted = Text::RTrim(key);
  if (wanted.empty() || !cb.ListKeyTable.IsDimensioned()) return std::nullopt;
  for (const ListKeyEntry& e : cb.ListKeyTable.Elements()) {
    if (Text::RTrim(e.Key(), Text::kBlankOrNul) != wanted) continue;
    int32_t keyFirst = e.FirstField(), keyLast = e.LastField();
    int32_t low = first == 0 ? keyFirst : keyFirst + first - 1;
    int32_t high = last == 0 ? keyLast : std::min(keyFirst + last - 1, keyLast);
    return FieldRange{keyFirst, low, high};
  }
  return std::nullopt;
}

}  // namespace

int32_t KeyedRecord::FieldNumber() const {
  return NumberAt(*this, 79);
}

void KeyedRecord::SetFieldNumber(int32_t n) {
  SetTextAt(79, kNumberWidth, NumberText(n));
}

int32_t KeyedRecord::Owner() const {
  return NumberAt(*this, 84);
}

void KeyedRecord::SetOwner(int32_t n) {
  SetTextAt(84, kNumberWidth, NumberText(n));
}

void SUPPLIST(Machine& m, const std::string& key, int16_t first, int16_t last, int16_t slot) {
  SharedCommon& cb = m.cb;
  // Slot 0 reads list 150 and slot 2 reads list 148.
  const int list = kKeyedList - slot;
  std::optional<FieldRange> range = RangeOf(cb, key, first, last);
  if (!range || list < 1 || list > ItemList::kLastList) return;
  if (!m.rt.Files().Exists(PRTLIST::CurrentFiles(cb).list)) return;
  if (!cb.ListHeadTable.IsDimensioned()) {
    if (cb.StatementSet.empty()) {
      POPINP3::POPINP3(m);
    } else {
      POPST3::POPST3(m);
    }
  }

  // The entries of each field in range, in chain order.
  const std::string wanted = Text::RTrim(key);
  // The map's ordering puts the statements in field order, while each vector keeps its entries in
  // chain order.
  std::map<int32_t, std::vector<PRTLIST::Row>> fields;
  for (const PRTLIST::FetchedItem& item : PRTLIST::FetchItems(m, static_cast<int16_t>(list))) {
    KeyedRecord r(item);
    int32_t field = r.FieldNumber();
    if (Text::RTrim(r.Key()) != wanted || field < range->low || field > range->high) continue;
    if (slot > 0 && r.Owner() != cb.FormInstance) continue;
    // An entry is skipped only when both are blank; a description or an amount alone is enough to
    // list it.
    if (Text::IsBlank(r.Description()) && Text::IsBlank(r.FirstAmount())) continue;
    fields[field].push_back({Text::Trim(r.Description()),
                             PRTLIST::ItemAmount(m, item, r.FirstAmount(), static_cast<int16_t>(list)),
                             {}});
  }
  if (fields.empty()) return;

  cb.CurrentChannel = cb.StatementSet.empty() ? kFederalChannel : kStatementSetChannel;
  SUPPINFO::OpenChannel(m);
  for (const auto& [field, rows] : fields) {
    std::string line = Text::Trim(rt::Str(field - range->keyFirst + 1));
    PRTLIST::PrintStatement(m, "Itemized List", wanted + " Line " + line, "R", rows);
  }
  SUPPINFO::CloseChannel(m);
}

}  // namespace taxsuite::SUPPLIST
