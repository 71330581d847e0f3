// One way to say each small thing about entered fields: the amount of a field, the flag of a field, and
// clearing a range of slots. Every subsystem reads fields through these.
#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/Currency.h"
#include "runtime/DynArray.h"
#include "runtime/FixedText.h"
#include "runtime/NumberText.h"
#include "shared/FieldClasses.h"
#include "shared/Machine.h"

namespace taxsuite {

// The amount of an entered text: the run-time's value of it, so blank or no digits give 0.
inline rt::Currency AmountOf(std::string_view text) {
  return rt::ToCurrency(rt::Val(text));
}
template <std::size_t N>
rt::Currency AmountOf(const rt::FixedText<N>& field) {
  return AmountOf(field.View());
}

// The amount of field `number` of class `letter` ("A".."H"): FieldAmount(m, 'D', 440). An index outside
// the class array is error 9 naming the field.
inline rt::Currency FieldAmount(const Machine& m, char letter, int number) {
  rt::Currency amount;
  if (!FieldClass::Visit(m.cb, letter, [&](const auto& array) {
        amount = AmountOf(FieldClass::Element(array, letter, number));
      })) {
    rt::Raise(rt::kErrSubscriptOutOfRange, std::string("no field class ") + letter);
  }
  return amount;
}

// A flag field of class A holds its answer in its first character.
inline char FlagOf(const Machine& m, int field) {
  return m.cb.ReturnFlags(field).View().front();
}
inline bool FlagIs(const Machine& m, int field, char answer) {
  return FlagOf(m, field) == answer;
}

// Slots first to last of an amounts array set to 0 (a routine clears the slots it owns before it runs).
template <typename T>
void ClearSlots(rt::DynArray<T>& slots, int first, int last) {
  for (int i = first; i <= last; ++i) slots(i) = T{};
}

}  // namespace taxsuite
