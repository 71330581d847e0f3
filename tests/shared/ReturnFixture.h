// A loaded return as the data-file and list tests need it: the field classes dimensioned and blank, the
// width templates, a data-file table, and the run-time without a settings file.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "runtime/Errors.h"
#include "shared/FieldClasses.h"
#include "shared/Machine.h"

namespace taxsuite::test {

inline constexpr int kLastField = 600;
inline constexpr int kDataFiles = 8;

template <typename Array>
void DimBlank(Array& array, int upper) {
  array.Dim(0, upper);
  for (auto& e : array.Elements()) e = "";
}

inline void LoadBlankReturn(Machine& m) {
  m.rt.Files().UseSettings(rt::Settings{});
  auto& cb = m.cb;
  for (char letter = 'A'; letter <= 'H'; ++letter)
    FieldClass::Visit(cb, letter, [](auto& array) { DimBlank(array, kLastField); });
  cb.WidthTemplates.Dim(0, 8);
  for (int k = 1; k <= 8; ++k)
    cb.WidthTemplates(k) = std::string(static_cast<std::size_t>(FieldClass::kWidths[k - 1]), ' ');
  cb.DataFileTable.Dim(0, kDataFiles);
  cb.DataFileCount = kDataFiles;
  cb.ReturnBaseName = "SAMPLE";
}

// The run-time error an operation raises, or nothing.
template <typename F>
std::optional<rt::RuntimeError> ErrorFrom(F&& f) {
  try {
    std::forward<F>(f)();
  } catch (const rt::RuntimeError& e) {
    return e;
  }
  return std::nullopt;
}

}  // namespace taxsuite::test
