#include "calc_business/PCOMP07.h"

#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PCOMP07 {

namespace {
constexpr int kBeginningIsPartners = 87;       // class A
constexpr int kDistributionsArePartners = 88;  // class A
}  // namespace

void ComputeScheduleM2Form1065(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const auto entered = [&](int field) { return !Text::StartsBlank(m.cb.EntryText15(field).View()); };
  ClearSlots(m.cb.AmountsArray, 70, 73);

  a(70) = entered(155) ? FieldAmount(m, 'D', 155) : FieldAmount(m, 'D', 138);
  a(371) = FlagIs(m, kBeginningIsPartners, 'Y') ? a(512) : FieldAmount(m, 'D', 156);
  const rt::Currency partnersMoney = a(782) + a(790);
  const rt::Currency partnersProperty = a(783) + a(791);
  if (FlagIs(m, kDistributionsArePartners, 'Y')) {
    a(372) = partnersMoney;
    a(373) = partnersProperty;
  } else {
    a(372) = entered(158) ? FieldAmount(m, 'D', 158) : partnersMoney;
    a(373) = entered(159) ? FieldAmount(m, 'D', 159) : partnersProperty;
  }
  a(71) = a(371) + a(70) + a(61) + FieldAmount(m, 'D', 157);
  a(72) = a(372) + a(373) + FieldAmount(m, 'D', 160);
  a(73) = a(71) - a(72);
}

}  // namespace taxsuite::PCOMP07
