// An individual return as the starting program leaves it, for the tests of the calculation modules: every
// array dimensioned, the entry fields blank.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "IndividualReturn.h"
#include "ReturnArrays.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/Machine.h"

namespace taxsuite::rt {

// Amounts in failure messages as the run-time prints them.
inline void PrintTo(const Currency& c, std::ostream* os) {
  *os << Str(c);
}

}  // namespace taxsuite::rt

namespace taxsuite::test {

// A fresh return for each case; taxpayer 40 years old, one exemption of 2,500 (the 1995 amount).
struct TaxReturn : ::testing::Test {
  std::unique_ptr<Machine> m;

  void SetUp() override { Fresh(); }
  void Fresh() {
    m = std::make_unique<Machine>();
    DimIndividualReturn(*m);
    m->cb.PersonAges(1) = 40;
    m->cb.ExemptionAmount = Dollars(2500);
  }

  rt::Currency& A(int slot) { return m->cb.AmountsArray(slot); }
  void FlagA(int field, std::string_view text) { m->cb.ReturnFlags(field) = text; }
  void FieldB(int field, std::string_view text) { m->cb.EntryText5(field) = text; }
  void FieldC(int field, std::string_view text) { m->cb.EntryText7(field) = text; }
  void Status(int16_t status) { m->cb.FilingStatus = status; }
};

inline std::string Show(rt::Currency c) {
  return rt::Str(c);
}

}  // namespace taxsuite::test
