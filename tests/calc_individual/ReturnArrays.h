// The arrays of an individual return as the starting program leaves them: dimensioned wide enough for every
// slot and field the stages use, the field classes blank-filled to their widths.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::test {

template <typename Array>
void DimBlankFields(Array& fields, int32_t upper) {
  fields.Dim(0, upper);
  for (auto& field : fields.Elements()) field = "";
}

inline void DimIndividualReturn(Machine& m) {
  auto& cb = m.cb;
  cb.AmountsArray.Dim(0, 6000);
  cb.PersonAmounts.Dim(0, 400);
  cb.PersonAges.Dim(0, 10);
  cb.FormFlags.Dim({{1, 8}, {1, 20}, {1, 1}});
  cb.StageFlags.Dim(0, 12);
  DimBlankFields(cb.ReturnFlags, 3000);
  DimBlankFields(cb.EntryText5, 3000);
  DimBlankFields(cb.EntryText7, 3000);
  DimBlankFields(cb.EntryText15, 3000);
  DimBlankFields(cb.EntryText21, 3000);
  DimBlankFields(cb.EntryText25, 3000);
  DimBlankFields(cb.EntryTextG, 3000);
  DimBlankFields(cb.EntryText73, 3000);
}

inline rt::Currency Dollars(int64_t whole) {
  return rt::Currency::FromInt(whole);
}

// An amount written as a decimal text, exactly ("112500.01").
inline rt::Currency Amount(const std::string& text) {
  return rt::ToCurrency(std::stod(text));
}

}  // namespace taxsuite::test
