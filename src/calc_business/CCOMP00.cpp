#include "calc_business/CCOMP00.h"

#include "shared/EntryFields.h"

namespace taxsuite::CCOMP00 {

namespace {

constexpr int kCostOfGoodsSold = 2;
constexpr int kCostsTotal = 51;
constexpr int kSection263A = 163;
constexpr int kFirstCostField = 37, kLastCostField = 41;
constexpr int kOtherCostsField = 41, kSection263AField = 39, kClosingInventoryField = 42;
constexpr int kSection263AFlag = 54;

}  // namespace

void ComputeScheduleA1120(Machine& m) {
  auto& a = m.cb.AmountsArray;
  a(kCostOfGoodsSold) = rt::Currency();
  a(kCostsTotal) = rt::Currency();
  // Only filled under its flag, so a run without the flag must not keep an earlier run's amount.
  a(kSection263A) = rt::Currency();

  for (int field = kFirstCostField; field <= kLastCostField; ++field)
    a(kCostsTotal) += FieldAmount(m, 'D', field);
  a(kCostOfGoodsSold) = a(kCostsTotal) - FieldAmount(m, 'D', kClosingInventoryField);
  if (FlagIs(m, kSection263AFlag, 'Y')) {
    a(kSection263A) = FieldAmount(m, 'D', kOtherCostsField) + FieldAmount(m, 'D', kSection263AField);
  }
}

}  // namespace taxsuite::CCOMP00
