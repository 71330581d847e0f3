// An individual return as the starting program leaves it, for the tests of the individual stages: every
// array dimensioned, every amount 0 and every entry field blank, with setters for the fields by class.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "TestSupport.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/Machine.h"
#include "standins/STARTER.h"

namespace taxsuite::test {

// The arrays as the starter dimensions them, the field classes blank-filled to their widths.
inline void DimIndividualReturn(Machine& m) {
  STARTER::DimensionArrays(m.cb);
}

inline std::string Show(rt::Currency c) {
  return rt::Str(c);
}

// A fresh return; Fresh() starts a new one, for each case of a table.
struct IndividualReturn {
  std::unique_ptr<Machine> m;

  IndividualReturn() { Fresh(); }
  void Fresh() {
    m = std::make_unique<Machine>();
    DimIndividualReturn(*m);
  }
  Machine& M() { return *m; }
  rt::Currency& A(int slot) { return m->cb.AmountsArray(slot); }
  rt::Currency& P(int element) { return m->cb.PersonAmounts(element); }
  void SetA(int field, std::string_view text) { m->cb.ReturnFlags(field) = text; }
  void SetB(int field, std::string_view text) { m->cb.EntryText5(field) = text; }
  void SetC(int field, std::string_view text) { m->cb.EntryText7(field) = text; }
  void SetD(int field, std::string_view text) { m->cb.EntryText15(field) = text; }
  void SetE(int field, std::string_view text) { m->cb.EntryText21(field) = text; }
  void Status(int16_t status) { m->cb.FilingStatus = status; }
};

// The same return as a test fixture.
class IndividualReturnTest : public ::testing::Test, public IndividualReturn {};

// The fixture of the tax computation: taxpayer 40 years old, one exemption of 2,500 (the 1995 amount).
struct TaxReturn : public ::testing::Test, public IndividualReturn {
  void SetUp() override { Fresh(); }
  void Fresh() {
    IndividualReturn::Fresh();
    m->cb.PersonAges(1) = 40;
    m->cb.ExemptionAmount = Dollars(2500);
  }
};

}  // namespace taxsuite::test
