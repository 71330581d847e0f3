// A return as the starter leaves it before the individual stages: every array it owns dimensioned, every
// amount 0 and every entry field blank.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ReturnArrays.h"
#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::test {

inline void DimensionIndividualReturn(Machine& m) { DimIndividualReturn(m); }

// A fresh return with setters for the slots, elements and fields a test gives.
struct IndividualReturn {
  std::unique_ptr<Machine> machine = std::make_unique<Machine>();

  IndividualReturn() { DimensionIndividualReturn(*machine); }
  Machine& M() { return *machine; }
  rt::Currency& A(int slot) { return machine->cb.AmountsArray(slot); }
  rt::Currency& P(int element) { return machine->cb.PersonAmounts(element); }
  void Flag(int field, const std::string& value) { machine->cb.ReturnFlags(field) = value; }
  void B(int field, const std::string& value) { machine->cb.EntryText5(field) = value; }
  void C(int field, const std::string& value) { machine->cb.EntryText7(field) = value; }
  void D(int field, const std::string& value) { machine->cb.EntryText15(field) = value; }
};

// Exact amounts for expectations: Cents(12345) is 123.45.
inline rt::Currency Cents(int64_t cents) {
  return rt::Currency::FromRaw(cents * 100);
}

}  // namespace taxsuite::test
