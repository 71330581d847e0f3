/*
 * Overwrites slot 58 with a fresh sum, so it must run before ComputeTotalCredits, whose additions
 * it would otherwise wipe out.
 */
#include "calc_individual/ICOMP76.h"

namespace taxsuite::ICOMP76 {

namespace {
constexpr int kFirstOtherCredit = 56;
constexpr int kSecondOtherCredit = 57;
constexpr int kOtherCredits = 58;
}  // namespace

void ComputeOtherCredits(Machine& m) {
  auto& amounts = m.cb.AmountsArray;
  amounts(kOtherCredits) = amounts(kFirstOtherCredit) + amounts(kSecondOtherCredit);
}

}  // namespace taxsuite::ICOMP76
