/*
 * Reads and writes one field through FieldClass::Visit, which picks the class array, and
 * FieldClass::Element, which checks the index; a bad index therefore raises error 9 instead of
 * giving "ERROR".
 */
#include "shared/INPUT4.h"

#include "shared/FieldClasses.h"

namespace taxsuite::INPUT4 {

std::string GetField(Machine& m, std::string_view cls, int index) {
  std::string value = "ERROR";
  if (cls.empty()) return value;
  // For an unknown letter the lambda is not called, so "ERROR" stands.
  FieldClass::Visit(m.cb, cls.front(),
                    [&](auto& array) { value = FieldClass::Element(array, cls.front(), index).Str(); });
  return value;
}

void SetField(Machine& m, std::string_view cls, int index, std::string_view value) {
  if (cls.size() != 1) return;
  FieldClass::Visit(m.cb, cls.front(),
                    [&](auto& array) { FieldClass::Element(array, cls.front(), index) = value; });
}

}  // namespace taxsuite::INPUT4
