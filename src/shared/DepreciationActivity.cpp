#include "shared/DepreciationActivity.h"

namespace taxsuite::DepreciationActivity {

namespace {

bool EitherSet(const SharedCommon& cb, int a, int b) {
  return !cb.AmountsArray(a).IsZero() || !cb.AmountsArray(b).IsZero();
}

}  // namespace

bool TradeOrBusinessQualifies(const SharedCommon& cb, char returnType) {
  switch (returnType) {
    case 'P':
      return EitherSet(cb, 9, 389);
    case 'S':
      return EitherSet(cb, 10, 682);
    default:
      return false;
  }
}

}  // namespace taxsuite::DepreciationActivity
