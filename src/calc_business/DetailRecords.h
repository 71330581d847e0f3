// What the business form routines share: the row of a per-return-type table of bases, and entered fields
// read the way these routines read them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "runtime/Currency.h"
#include "shared/Machine.h"
#include "shared/TextHelpers.h"

namespace taxsuite::DetailRecords {

using Text::StartsBlank;

// Flags are tested on their first character.
bool IsYes(const Machine& m, int flagField);

// Entered amounts by their numeric value: blank or no digits give 0.
rt::Currency ValueOf(std::string_view text);
rt::Currency ValueD(const Machine& m, int field);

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
