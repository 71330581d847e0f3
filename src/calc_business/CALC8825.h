// Form 8825, rental real estate income and expenses of a partnership or an S corporation, totalled over
// the property records of data file 1.
#pragma once

#include <optional>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::CALC8825 {

struct Form8825Bases {
  char type;
  int amounts;       // class D: gross rents, twelve expenses, then the two amounts added to the net
  int totals;        // T: the last property's expenses, total rents, total expenses, net
  int hasForm;       // 1 when the data file has a record
  int depreciation;  // class D
};

inline constexpr int kPropertyFile = 1;

// The bases of a return type ("S" or "P"); none for another.
std::optional<Form8825Bases> BasesOf(std::string_view returnType);

// Clears its slots and totals the properties; each record is written back as it was read.
void ComputeForm8825(Machine& m);

}  // namespace taxsuite::CALC8825
