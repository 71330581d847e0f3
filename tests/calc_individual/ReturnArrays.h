// An individual return as the starting program leaves it, for the tests of the individual stages.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/Currency.h"
#include "shared/Machine.h"
#include "standins/STARTER.h"

namespace taxsuite::test {

// The arrays as the starter dimensions them, the field classes blank-filled to their widths.
inline void DimIndividualReturn(Machine& m) {
  STARTER::DimensionArrays(m.cb);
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
