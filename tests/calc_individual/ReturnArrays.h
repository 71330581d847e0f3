// The arrays of an individual return as the starting program leaves them: dimensioned wide enough for every
// slot and field the stages use, the field classes blank-filled to their widths.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

// A fresh individual return for each test, with setters for the fields by class.
class IndividualReturnTest : public ::testing::Test {
 protected:
  IndividualReturnTest() { Fresh(); }
  // A new return, for each case of a table.
  void Fresh() {
    machine_ = std::make_unique<Machine>();
    DimIndividualReturn(*machine_);
  }
  Machine& M() { return *machine_; }
  rt::Currency& A(int slot) { return machine_->cb.AmountsArray(slot); }
  rt::Currency& P(int element) { return machine_->cb.PersonAmounts(element); }
  void SetA(int field, std::string_view text) { machine_->cb.ReturnFlags(field) = text; }
  void SetC(int field, std::string_view text) { machine_->cb.EntryText7(field) = text; }
  void SetD(int field, std::string_view text) { machine_->cb.EntryText15(field) = text; }
  void SetE(int field, std::string_view text) { machine_->cb.EntryText21(field) = text; }

 private:
  std::unique_ptr<Machine> machine_;
};

}  // namespace taxsuite::test
