// An individual return as the starting program leaves it, for the tests of the individual stages: every
// array dimensioned, every amount 0 and every entry field blank, with setters for the fields by class.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "ReturnBuilder.h"
#include "TestSupport.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/Machine.h"

namespace taxsuite::test {

// A return of no lines loaded (ReturnBuilder.h): the arrays as the starter dimensions them, the field classes
// blank-filled to their widths.
inline void DimIndividualReturn(Machine& m) {
  ReturnBuilder().LoadInto(m);
}

inline std::string Show(rt::Currency c) {
  return rt::Str(c);
}

// A fresh return; Fresh() starts a new one, for each case of a table.
struct IndividualReturn {
  std::unique_ptr<Machine> m;

  IndividualReturn() { Fresh(); }
  // The return loaded from these lines of a return file.
  void Fresh(std::string_view lines = "") {
    m = std::make_unique<Machine>();
    ReturnBuilder(lines).LoadInto(*m);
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

  // Each slot's amount, written as a decimal text, against what the return holds.
  void ExpectSlots(std::initializer_list<std::pair<int, const char*>> expected) {
    for (const auto& [slot, amount] : expected) {
      EXPECT_EQ(A(slot), Amount(amount))
          << "slot " << slot << " expected " << amount << ", got " << Show(A(slot));
    }
  }
  // What the tax liability limit of a business credit reads besides the regular and the tentative minimum
  // tax: the credits taken before (53 1,000, 54 500, 921 300, 55 200, the entered C156 100 and C952 50, 1448
  // 50) and slot 1345 1,000.
  void SetCreditLimitInputs(const char* regularTax, const char* tentativeMinimumTax) {
    A(52) = Amount(regularTax);
    A(53) = Amount("1000");
    A(54) = Amount("500");
    A(921) = Amount("300");
    A(55) = Amount("200");
    SetC(156, "100");
    A(1448) = Amount("50");
    SetC(952, "50");
    A(1342) = Amount(tentativeMinimumTax);
    A(1345) = Amount("1000");
  }
};

// The same return as a test fixture.
class IndividualReturnTest : public ::testing::Test, public IndividualReturn {};

// The fixture of the tax computation: taxpayer 40 years old, one exemption of 2,500 (the 1995 amount).
struct TaxReturn : public ::testing::Test, public IndividualReturn {
  void SetUp() override { Fresh(); }
  void Fresh() { IndividualReturn::Fresh("PersonAges(1) = 40\nExemptionAmount = 2500\n"); }
};

}  // namespace taxsuite::test
