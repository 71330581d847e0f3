#include "calc_business/PCOMP07.h"

#include "calc_business/DetailRecords.h"

namespace taxsuite::PCOMP07 {

namespace {
constexpr int kBeginningIsPartners = 87;       // class A
constexpr int kDistributionsArePartners = 88;  // class A
}  // namespace

void ComputeScheduleM2Form1065(Machine& m) {
  using DetailRecords::StartsBlank;
  using DetailRecords::ValueD;
  auto& a = m.cb.AmountsArray;
  const auto entered = [&](int field) { return !StartsBlank(m.cb.EntryText15(field).View()); };
  DetailRecords::ClearSlots(m, 70, 73);

  a(70) = entered(155) ? ValueD(m, 155) : ValueD(m, 138);
  a(371) = DetailRecords::IsYes(m, kBeginningIsPartners) ? a(512) : ValueD(m, 156);
  const rt::Currency partnersMoney = a(782) + a(790);
  const rt::Currency partnersProperty = a(783) + a(791);
  if (DetailRecords::IsYes(m, kDistributionsArePartners)) {
    a(372) = partnersMoney;
    a(373) = partnersProperty;
  } else {
    a(372) = entered(158) ? ValueD(m, 158) : partnersMoney;
    a(373) = entered(159) ? ValueD(m, 159) : partnersProperty;
  }
  a(71) = a(371) + a(70) + a(61) + ValueD(m, 157);
  a(72) = a(372) + a(373) + ValueD(m, 160);
  a(73) = a(71) - a(72);
}

}  // namespace taxsuite::PCOMP07
