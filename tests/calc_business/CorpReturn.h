// A corporation return as the starter leaves it, for the tests of the corporation forms: the arrays
// dimensioned as the starter does, the field classes blank, a fresh temporary directory for its files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "TestSupport.h"
#include "runtime/Currency.h"
#include "runtime/Settings.h"
#include "shared/Machine.h"
#include "shared/TextHelpers.h"
#include "standins/STARTER.h"

namespace taxsuite::test {

inline rt::Currency Dollars(int64_t whole) {
  return rt::Currency::FromInt(whole);
}
// An amount written as a decimal text, exactly ("0.50").
inline rt::Currency Amount(const std::string& text) {
  return rt::ToCurrency(std::stod(text));
}

class CorpReturnTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Fresh();
  }
  // A new return, for each case of a table.
  void Fresh(std::string_view returnType = "C") {
    machine_ = std::make_unique<Machine>();
    machine_->rt.Files().UseSettings(rt::Settings{});
    STARTER::DimensionArrays(machine_->cb);
    machine_->cb.ReturnTypeLetter = std::string(returnType);
    machine_->cb.ReturnBaseName = "SAMPLE";
    machine_->cb.TaxYearDigits = "95";
  }
  Machine& M() { return *machine_; }
  rt::Currency& A(int slot) { return machine_->cb.AmountsArray(slot); }
  void SetA(int field, std::string_view text) { machine_->cb.ReturnFlags(field) = text; }
  void SetC(int field, std::string_view text) { machine_->cb.EntryText7(field) = text; }
  void SetD(int field, std::string_view text) { machine_->cb.EntryText15(field) = text; }
  std::string D(int field) { return Text::RTrim(machine_->cb.EntryText15(field).View()); }
  char FlagA(int field) { return machine_->cb.ReturnFlags(field).View().front(); }

 private:
  std::unique_ptr<Machine> machine_;
};

}  // namespace taxsuite::test
