#include "calc_individual/ICOMP48.h"

#include "calc_business/CALCMSC1.h"

namespace taxsuite::ICOMP48 {

namespace {

constexpr int kAdjustedGrossIncome = 31;
constexpr int kLoss = 982;
constexpr int kFloor = 983;
constexpr int kLossOverFloor = 984;

}  // namespace

void ApplyCasualtyFloor(Machine& m) {
  rt::DynArray<rt::Currency>& a = m.cb.AmountsArray;
  if (a(kLoss).IsZero()) {
    // A loss deleted since the last run must not stay deductible.
    a(kFloor) = rt::Currency();
    a(kLossOverFloor) = rt::Currency();
    return;
  }
  rt::Currency floor = rt::RoundedProduct(a(kAdjustedGrossIncome), 0.1);
  if (floor < rt::Currency()) floor = rt::Currency();
  a(kFloor) = floor;
  a(kLossOverFloor) = CALCMSC1::ExcessOverZero(a(kLoss), floor);
}

}  // namespace taxsuite::ICOMP48
