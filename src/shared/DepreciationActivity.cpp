#include "shared/DepreciationActivity.h"

#include "shared/EntryFields.h"

namespace taxsuite::DepreciationActivity {

namespace {

bool EitherSet(const SharedCommon& cb, int a, int b) {
  return !cb.AmountsArray(a).IsZero() || !cb.AmountsArray(b).IsZero();
}

// An amount field with a value (read as the run-time reads it) and its "Y" mark.
bool AmountMarked(const Machine& m, int amountField, int flag) {
  return rt::Val(m.cb.EntryText15(amountField).View()) != 0 && FlagIs(m, flag, 'Y');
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

bool FarmingQualifies(const Machine& m) {
  return AmountMarked(m, 223, 76);
}

bool RentalQualifies(const Machine& m, char returnType) {
  return returnType == 'P' ? AmountMarked(m, 466, 105) : AmountMarked(m, 462, 91);
}

}  // namespace taxsuite::DepreciationActivity
