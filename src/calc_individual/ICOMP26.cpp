#include "calc_individual/ICOMP26.h"

#include <string>

#include "calc_individual/DataFileWalk.h"
#include "calc_individual/SPPASNUM.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP26 {

namespace {

constexpr int16_t kFarmRentals = 5;
constexpr int kFarmRentalBase = 3414;  // the result of farm rental r stands at 3414 + r

}  // namespace

void ComputeScheduleESummary(Machine& m) {
  auto& a = m.cb.AmountsArray;
  auto& p = m.cb.PersonAmounts;
  // The Form 4835 amount: the results of the entries data file 5 holds, as the per-person split takes them.
  a(340) = rt::Currency();
  a(342) = rt::Currency();
  const int32_t farmRentals = DataFileWalk::RecordsOf(m, kFarmRentals);
  if (farmRentals > 0 && !a.Contains(kFarmRentalBase + farmRentals)) {
    rt::Raise(rt::kErrSubscriptOutOfRange, "data file 5 (" + DataFileWalk::DataNameOf(m, kFarmRentals) +
                                               ") has " + std::to_string(farmRentals) +
                                               " records, more than the results of AmountsArray hold");
  }
  for (int32_t r = 1; r <= farmRentals; ++r) a(340) += a(kFarmRentalBase + r);
  for (int slot : {619, 620, 621, 837}) a(slot) = rt::Currency();

  a(325) = a(321) + a(324);
  a(326) = a(320) + a(322) + a(323);
  a(327) = a(325) - a(326);
  a(336) = a(333) + a(335);
  a(337) = a(332) + a(334);
  a(338) = a(336) - a(337);
  const auto& c = m.cb.EntryText7;
  a(339) = rt::ToCurrency(rt::Val(c(2430).View()) + rt::Val(c(2431).View()));
  a(342) = a(343) + p(61) + p(62);
  a(342) = FieldAmount(m, 'C', 1491) + a(342);
  a(341) = a(1798) + a(327) + a(338) + a(339) + a(340);
  a(341) += a(1732);

  SPPASNUM::FillPersonAmounts(m);

  a(619) = p(136) + p(137) + p(174) + p(175);
  a(620) = p(168) + p(169);
  a(621) = p(170) + p(171);
  a(837) = p(172) + p(173);
}

}  // namespace taxsuite::ICOMP26
