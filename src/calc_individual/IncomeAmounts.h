// What the earned-income, income-line, social security and self-employment modules share: the half of an
// amount, the married filing statuses and the taxpayer and spouse shares as one value.
#pragma once

#include <cstdint>

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::IncomeAmounts {

// Half of an amount in whole dollars: the whole-number part of x x 0.5 + 0.5, worked exactly (the product
// is not rounded to a ten-thousandth first).
inline rt::Currency Half(rt::Currency x) {
  const int64_t twoDollars = 2 * rt::Currency::kScale;
  const int64_t n = x.Raw() + rt::Currency::kScale;
  const int64_t whole = n / twoDollars - (n % twoDollars < 0 ? 1 : 0);
  return rt::Currency::FromInt(whole);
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

// The shares of an amount by an owner code (the character code of a field's first character).
inline Shares SplitTaxpayerSpouse(const Machine& m, char code, rt::Currency amount) {
  Shares shares;
  CALCMSC1::SplitTaxpayerSpouse(m, static_cast<unsigned char>(code), amount, shares.taxpayer, shares.spouse);
  return shares;
}

// Joint halves: halved on a joint return, all the taxpayer's otherwise.
inline Shares JointHalves(const Machine& m, rt::Currency amount) {
  return SplitTaxpayerSpouse(m, 'J', amount);
}

}  // namespace taxsuite::IncomeAmounts
