// A return in the common block for the business helpers' tests: loaded as a return file with every class
// array bounded at 100, so its fields 0 to 100 are blank, as a loaded return's are.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "ReturnBuilder.h"
#include "shared/FieldClasses.h"
#include "shared/Machine.h"

namespace taxsuite::test {

inline std::unique_ptr<Machine> NewBusinessReturn(int16_t filingStatus = 1) {
  auto m = std::make_unique<Machine>();
  ReturnBuilder r;
  r.Number("FilingStatus", filingStatus);
  for (std::string_view array : FieldClass::kArrayNames) r.Dim(array, 0, 100);
  r.LoadInto(*m);
  return m;
}

}  // namespace taxsuite::test
