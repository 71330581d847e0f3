// What the business form routines share: the row of a per-return-type table of bases.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace taxsuite::DetailRecords {

// The row of a per-return-type table of bases whose letter is the return type; none for another type.
template <typename Bases>
std::optional<Bases> BasesFor(std::span<const Bases> table, std::string_view returnType) {
  for (const Bases& b : table) {
    if (returnType.size() == 1 && returnType[0] == b.type) return b;
  }
  return std::nullopt;
}

}  // namespace taxsuite::DetailRecords
