// A loaded return as the data-file and list tests need it: the field classes blank and bounded at
// kLastField, a data-file table of kDataFiles entries, and the run-time without a settings file.
#pragma once

#include <string_view>

#include "ReturnBuilder.h"
#include "shared/FieldClasses.h"
#include "shared/Machine.h"

namespace taxsuite::test {

inline constexpr int kLastField = 600;
inline constexpr int kDataFiles = 8;

inline ReturnBuilder BlankReturn() {
  ReturnBuilder r;
  for (std::string_view array : FieldClass::kArrayNames) r.Dim(array, 0, kLastField);
  r.Dim("DataFileTable", 0, kDataFiles).Number("DataFileCount", kDataFiles).Text("ReturnBaseName", "SAMPLE");
  return r;
}

inline void LoadBlankReturn(Machine& m) {
  BlankReturn().LoadInto(m);
}

}  // namespace taxsuite::test
