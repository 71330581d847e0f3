// What the business form routines share: the walk over a detail data file's records, and entered fields
// read the way these routines read them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/Currency.h"
#include "shared/Machine.h"
#include "shared/TextHelpers.h"

namespace taxsuite::DetailRecords {

// Does data file `file` of DataFileTable name a file that exists? An entry outside the table does not.
bool DataFileExists(Machine& m, int16_t file);

// Called with each record number after the record is read and unpacked into the class arrays.
using RecordVisitor = std::function<void(int32_t record)>;

// With CurrentDataFile set to `file` (restored afterwards, also on an error): when its data file exists,
// reads its layout, opens it, visits records 1 to its record count in order and closes it again. False,
// with nothing visited, when the data file does not exist.
bool ForEachRecord(Machine& m, int16_t file, const RecordVisitor& visit);

using Text::StartsBlank;

// Flags are tested on their first character.
bool IsYes(const Machine& m, int flagField);

// Entered amounts by their numeric value: blank or no digits give 0.
rt::Currency ValueOf(std::string_view text);
rt::Currency ValueD(const Machine& m, int field);

// The whole part of (x times the rate, taken to currency, + 0.5): a share of an amount in whole dollars,
// halves up (1,001 at 70 percent is 701).
inline rt::Currency RoundedShare(rt::Currency x, double rate) {
  return rt::RoundHalfUp(rt::ToCurrency(x.ToDouble() * rate));
}

// The row of a per-return-type table of bases whose letter is the return type; none for another type.
template <typename Bases>
std::optional<Bases> BasesFor(std::span<const Bases> table, std::string_view returnType) {
  for (const Bases& b : table) {
    if (returnType.size() == 1 && returnType[0] == b.type) return b;
  }
  return std::nullopt;
}

// Slots first to last of AmountsArray set to 0.
void ClearSlots(Machine& m, int first, int last);

}  // namespace taxsuite::DetailRecords
