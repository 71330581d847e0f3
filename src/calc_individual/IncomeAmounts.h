// What the earned-income, income-line, social security and self-employment modules share: entry fields read
// as amounts and flags, and the small amount helpers they use (the same rules as the shared amount helper
// module, kept here until that module is linked).
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/Machine.h"

namespace taxsuite::IncomeAmounts {

inline rt::Currency Dollars(int64_t whole) {
  return rt::Currency::FromInt(whole);
}

// A field that is empty or starts with a blank (a NUL of a never-filled field counts as one).
inline bool BeginsWithBlank(std::string_view text) {
  return text.empty() || text.front() == ' ' || text.front() == '\0';
}

// Amount fields are read by the run-time's value of their text; blank is 0.
inline rt::Currency FieldAmount(std::string_view text) {
  return rt::ToCurrency(rt::Val(text));
}
inline rt::Currency B(const Machine& m, int field) {
  return FieldAmount(m.cb.EntryText5(field).View());
}
inline rt::Currency C(const Machine& m, int field) {
  return FieldAmount(m.cb.EntryText7(field).View());
}
inline rt::Currency D(const Machine& m, int field) {
  return FieldAmount(m.cb.EntryText15(field).View());
}

// A one-character flag of class A, tested on its character.
inline char FlagOf(const Machine& m, int field) {
  return m.cb.ReturnFlags(field).View().front();
}
inline bool FlagIs(const Machine& m, int field, char c) {
  return FlagOf(m, field) == c;
}

inline rt::Currency ExcessOverZero(rt::Currency a, rt::Currency b) {
  const rt::Currency d = a - b;
  return d < rt::Currency{} ? rt::Currency{} : d;
}

inline rt::Currency LesserNotBelowZero(rt::Currency a, rt::Currency b) {
  const rt::Currency lesser = a < b ? a : b;
  return lesser < rt::Currency{} ? rt::Currency{} : lesser;
}

// The whole-number part of x x 0.5 + 0.5, in currency.
inline rt::Currency Half(rt::Currency x) {
  const rt::Currency half = rt::Currency::FromRaw(rt::Currency::kScale / 2);
  return rt::Int(x * half + half);
}

inline constexpr int kMarriedJointly = 2;
inline constexpr int kMarriedSeparately = 3;

inline bool IsJoint(const Machine& m) {
  return m.cb.FilingStatus == kMarriedJointly;
}

struct Shares {
  rt::Currency taxpayer;
  rt::Currency spouse;
};

// Split by an owner code: a return that is not joint gives all to the taxpayer; on a joint return a blank or
// "T" is the taxpayer's, "S" the spouse's, and anything else is halved, the taxpayer's half in whole dollars
// rounded half up and the spouse taking the rest.
inline Shares SplitTaxpayerSpouse(const Machine& m, char code, rt::Currency amount) {
  if (!IsJoint(m) || code == ' ' || code == 'T') return {amount, {}};
  if (code == 'S') return {{}, amount};
  const rt::Currency taxpayer = rt::ToCurrency(rt::Int(amount.ToDouble() / 2 + 0.5));
  return {taxpayer, amount - taxpayer};
}

// Joint halves: halved on a joint return, all the taxpayer's otherwise.
inline Shares JointHalves(const Machine& m, rt::Currency amount) {
  return SplitTaxpayerSpouse(m, 'J', amount);
}

}  // namespace taxsuite::IncomeAmounts
