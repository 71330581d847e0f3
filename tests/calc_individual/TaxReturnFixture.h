// An individual return as the starting program leaves it, for the tests of the calculation modules: every
// array the modules read dimensioned, the entry fields blank.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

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

inline rt::Currency Dollars(int64_t d) {
  return rt::Currency::FromInt(d);
}

// Hundredths, for amounts with cents.
inline rt::Currency Cents(int64_t c) {
  return rt::Currency::FromRaw(c * (rt::Currency::kScale / 100));
}

template <typename Array>
void DimBlank(Array& fields, int32_t upper) {
  fields.Dim(0, upper);
  for (auto& f : fields.Elements()) f = "";
}

// Bounds that cover every slot and field number the individual modules use.
inline void DimensionIndividualReturn(Machine& m) {
  m.cb.FormFlags.Dim({{1, 8}, {1, 20}, {1, 1}});
  m.cb.StageFlags.Dim(0, 12);
  m.cb.AmountsArray.Dim(0, 6000);
  m.cb.PersonAmounts.Dim(0, 400);
  m.cb.PersonAges.Dim(0, 10);
  DimBlank(m.cb.ReturnFlags, 3000);
  DimBlank(m.cb.EntryText5, 3000);
  DimBlank(m.cb.EntryText7, 3000);
  DimBlank(m.cb.EntryText15, 3000);
  DimBlank(m.cb.EntryText21, 3000);
  DimBlank(m.cb.EntryText25, 3000);
  DimBlank(m.cb.EntryTextG, 3000);
  DimBlank(m.cb.EntryText73, 3000);
}

// A fresh return for each case; taxpayer 40 years old, one exemption of 2,500 (the 1995 amount).
struct TaxReturn : ::testing::Test {
  std::unique_ptr<Machine> m;

  void SetUp() override { Fresh(); }
  void Fresh() {
    m = std::make_unique<Machine>();
    DimensionIndividualReturn(*m);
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
